// A fan-out of page calls (one or two per agent or role) with a bound on how many are on the
// way at once: a team of hundreds makes thousands of calls on its first load, and the window
// must go on answering while they come back. Every call is still made.

/** How many calls of one fan-out are on the way at once. */
export const CALLS_IN_FLIGHT = 6;

/** Runs `run` for each item, at most `limit` at a time, started in the items' order; the
 *  results in the items' order. The first rejected run rejects the whole, as with
 *  Promise.all; the runs not yet started then are not started. */
export async function mapInFlight<T, R>(
  items: readonly T[],
  run: (item: T, index: number) => Promise<R>,
  limit: number = CALLS_IN_FLIGHT,
): Promise<R[]> {
  const results: R[] = new Array(items.length);
  let next = 0;
  let failed = false;
  const lane = async () => {
    while (!failed && next < items.length) {
      const at = next++;
      try {
        results[at] = await run(items[at], at);
      } catch (error) {
        failed = true;
        throw error;
      }
    }
  };
  const lanes = Array.from({ length: Math.max(1, Math.min(limit, items.length)) }, lane);
  await Promise.all(lanes);
  return results;
}
