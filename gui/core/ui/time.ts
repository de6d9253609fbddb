// The page's two short time forms: clock time and "<n>s/m/h/d ago". A time that cannot be
// read (any type the daemon may send, or a text that is no date) is absent: both give "".

type TimeInput = Date | number | string;

function toMs(time: unknown): number {
  if (time instanceof Date) return time.getTime();
  if (typeof time === "number") return time;
  return typeof time === "string" ? Date.parse(time) : Number.NaN;
}

/** Milliseconds since the epoch, or undefined when the time cannot be read. */
export function readTime(time: unknown): number | undefined {
  const ms = toMs(time);
  return Number.isFinite(ms) && Number.isFinite(new Date(ms).getTime()) ? ms : undefined;
}

const two = (n: number) => String(n).padStart(2, "0");

/** Local "HH:MM", or "HH:MM:SS" with seconds. */
export function formatClockTime(time: TimeInput, { seconds = false }: { seconds?: boolean } = {}): string {
  const ms = readTime(time);
  if (ms === undefined) return "";
  const date = new Date(ms);
  const clock = `${two(date.getHours())}:${two(date.getMinutes())}`;
  return seconds ? `${clock}:${two(date.getSeconds())}` : clock;
}

export function formatTimeAgo(time: TimeInput, now: TimeInput = Date.now()): string {
  if (readTime(time) === undefined) return "";
  const elapsed = toMs(now) - toMs(time);
  const seconds = Math.floor(Math.max(0, Number.isFinite(elapsed) ? elapsed : 0) / 1000);
  if (seconds < 60) return `${seconds}s ago`;
  const minutes = Math.floor(seconds / 60);
  if (minutes < 60) return `${minutes}m ago`;
  const hours = Math.floor(minutes / 60);
  if (hours < 24) return `${hours}h ago`;
  return `${Math.floor(hours / 24)}d ago`;
}
