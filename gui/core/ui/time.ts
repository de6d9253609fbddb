// The page's two short time forms: clock time and "<n>s/m/h/d ago".

type TimeInput = Date | number | string;

function toMs(time: TimeInput): number {
  return time instanceof Date ? time.getTime() : typeof time === "number" ? time : Date.parse(time);
}

const two = (n: number) => String(n).padStart(2, "0");

/** Local "HH:MM", or "HH:MM:SS" with seconds. */
export function formatClockTime(time: TimeInput, { seconds = false }: { seconds?: boolean } = {}): string {
  const date = new Date(toMs(time));
  const clock = `${two(date.getHours())}:${two(date.getMinutes())}`;
  return seconds ? `${clock}:${two(date.getSeconds())}` : clock;
}

export function formatTimeAgo(time: TimeInput, now: TimeInput = Date.now()): string {
  const elapsed = toMs(now) - toMs(time);
  const seconds = Math.floor(Math.max(0, Number.isFinite(elapsed) ? elapsed : 0) / 1000);
  if (seconds < 60) return `${seconds}s ago`;
  const minutes = Math.floor(seconds / 60);
  if (minutes < 60) return `${minutes}m ago`;
  const hours = Math.floor(minutes / 60);
  if (hours < 24) return `${hours}h ago`;
  return `${Math.floor(hours / 24)}d ago`;
}
