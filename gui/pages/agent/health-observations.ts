// The health popover's rows: one per sample of the sparkline, newest first, at most twelve,
// one sample a minute counting back from "now".

export const MAX_OBSERVATION_ROWS = 12;

export interface ObservationRow {
  key: number;
  time: string;
  score: number;
  change: string;
  note: string;
  low: boolean;
}

export function observationNote(score: number): string {
  if (score < 75) return "Drift signal detected";
  if (score < 85) return "Minor deviation";
  return "Nominal";
}

function changeText(delta: number): string {
  const rounded = Math.round(delta * 100) / 100;
  if (rounded > 0) return `+${rounded}`;
  if (rounded < 0) return `-${-rounded}`;
  return "—";
}

export function healthObservations(samples: readonly number[]): ObservationRow[] {
  const n = samples.length;
  const rows = samples.map((score, i) => ({
    key: i,
    time: i === n - 1 ? "now" : `${n - 1 - i}m ago`,
    score,
    change: i === 0 ? "—" : changeText(score - samples[i - 1]),
    note: observationNote(score),
    low: score < 75,
  }));
  return rows.reverse().slice(0, MAX_OBSERVATION_ROWS);
}
