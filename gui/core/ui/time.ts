// The page's two short time forms: clock time and "<n>s/m/h/d ago".

type TimeInput = Date | number | string;

function toMs(time: TimeInput): number {
  return time instanceof Date ? time.getTime() : typeof time === "number" ? time : Date.parse(time);
}

export function formatClockTime(time: TimeInput): string {
  const date = new Date(toMs(time));
  return `${String(date.getHours()).padStart(2, "0")}:${String(date.getMinutes()).padStart(2, "0")}`;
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
