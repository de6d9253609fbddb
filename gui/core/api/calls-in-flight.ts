// A fan-out of page calls (one or two per agent or role) with a bound on how many are on the
// way at once: a team of hundreds makes thousands of calls on its first load, and the window
// must go on answering while they come back. Every call is still made.

/** How many calls of one fan-out are on the way at once. */
export const CALLS_IN_FLIGHT = 6;

/** Runs `run` for each item, at most `limit` at a time, started in the items' order; the
 *  results in the items' order. The first rejected run rejects the whole, as with
 *  Promise.all; the runs not yet started then are not started. `onPrefix`, when given, hears
 *  each time the run of answered first items grows, so a caller can show them before the rest
 *  answer: it is given a function that reads those results, called only if the caller draws
 *  them (a caller that draws some of the growths pays nothing for the others). */
export async function mapInFlight<T, R>(
  items: readonly T[],
  run: (item: T, index: number) => Promise<R>,
  limit: number = CALLS_IN_FLIGHT,
  onPrefix?: (answered: () => readonly R[]) => void,
): Promise<R[]> {
  const results: R[] = new Array(items.length);
  const answered: boolean[] = new Array(items.length).fill(false);
  let prefix = 0;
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
      answered[at] = true;
      if (at !== prefix) continue;
      while (prefix < items.length && answered[prefix]) prefix++;
      // The first results are written once: read later, they are what they are now.
      const count = prefix;
      onPrefix?.(() => results.slice(0, count));
    }
  };
  const lanes = Array.from({ length: Math.max(1, Math.min(limit, items.length)) }, lane);
  await Promise.all(lanes);
  return results;
}
