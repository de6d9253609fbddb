// The score history chart's geometry: a 560 × 160 drawing whose plot spans x 40-548 and
// y 12-136; time runs left to right from the first sample to the last, score bottom (0) to
// top (1).

import { bandOfDriftScore, type DriftBand } from "../../core/tables/drift";
import type { DriftSample } from "../../core/tables/types";
import { formatClockTime } from "../../core/ui";

export const CHART = {
  width: 560,
  height: 160,
  left: 40,
  plotWidth: 508,
  top: 12,
  plotHeight: 124,
  scoreLabelX: 34,
  timeLabelY: 156,
} as const;

/** The height of a score on the plot. */
export function scoreY(score: number): number {
  return CHART.top + (1 - score) * CHART.plotHeight;
}

export const SCORE_LABELS: readonly { text: string; y: number }[] = [0, 0.3, 0.6, 1].map((s) => ({ text: s.toFixed(1), y: scoreY(s) }));

/** The three bands behind the line, top to bottom, and the dashed lines between them. */
export const CHART_BANDS: readonly { band: DriftBand; from: number; to: number }[] = [
  { band: "critical", from: scoreY(1), to: scoreY(0.6) },
  { band: "elevated", from: scoreY(0.6), to: scoreY(0.3) },
  { band: "nominal", from: scoreY(0.3), to: scoreY(0) },
];

export const DASHED_LINES: readonly number[] = [scoreY(0.3), scoreY(0.6)];

export interface ChartPoint {
  x: number;
  y: number;
  score: number;
  band: DriftBand;
}

export interface ChartDrawing {
  points: ChartPoint[];
  /** The polyline's points, one decimal each. */
  line: string;
  /** Under the first, the middle (index ⌊n/2⌋) and the last sample. */
  timeLabels: { x: number; text: string }[];
}

export function drawHistory(samples: readonly DriftSample[]): ChartDrawing | null {
  const sorted = samples
    .filter((s) => Number.isFinite(s?.timestamp) && Number.isFinite(s?.score))
    .sort((a, b) => a.timestamp - b.timestamp);
  if (sorted.length === 0) return null;
  const first = sorted[0].timestamp;
  const span = sorted[sorted.length - 1].timestamp - first || 1;
  const points = sorted.map((s) => ({
    x: CHART.left + ((s.timestamp - first) / span) * CHART.plotWidth,
    y: scoreY(s.score),
    score: s.score,
    band: bandOfDriftScore(s.score),
  }));
  const labelled = [0, Math.floor(sorted.length / 2), sorted.length - 1];
  return {
    points,
    line: points.map((p) => `${p.x.toFixed(1)},${p.y.toFixed(1)}`).join(" "),
    timeLabels: labelled.map((i) => ({ x: points[i].x, text: formatClockTime(sorted[i].timestamp) })),
  };
}
