// The score history as an inline drawing: the three bands, the score and time labels, the
// line and one dot per sample in its band's colour.

import { mergeClassNames } from "../../core/ui";
import type { DriftSample } from "../../core/tables/types";
import { BUCKET_STYLE } from "./drift-values";
import { CHART, CHART_BANDS, DASHED_LINES, drawHistory, SCORE_LABELS } from "./history-chart";

const BAND_FILL = { critical: "fill-destructive/10", elevated: "fill-yellow-400/10", nominal: "fill-primary/10" } as const;

export function DriftHistoryChart({ samples }: { samples: readonly DriftSample[] }) {
  const drawing = drawHistory(samples);
  if (!drawing) return <p className="font-mono text-[11px] text-muted-foreground">no history data</p>;
  const right = CHART.left + CHART.plotWidth;
  return (
    <svg
      viewBox={`0 0 ${CHART.width} ${CHART.height}`}
      role="img"
      aria-label="Drift score history"
      className="h-auto w-full max-w-[560px] overflow-visible"
    >
      {CHART_BANDS.map((b) => (
        <rect key={b.band} x={CHART.left} y={b.from} width={CHART.plotWidth} height={b.to - b.from} className={BAND_FILL[b.band]} />
      ))}
      {DASHED_LINES.map((y) => (
        <line
          key={y}
          x1={CHART.left}
          x2={right}
          y1={y}
          y2={y}
          strokeDasharray="4 4"
          className="stroke-muted-foreground/40"
          strokeWidth={1}
        />
      ))}
      {SCORE_LABELS.map((l) => (
        <text key={l.text} x={CHART.scoreLabelX} y={l.y + 3} textAnchor="end" className="fill-muted-foreground font-mono text-[9px]">
          {l.text}
        </text>
      ))}
      {drawing.timeLabels.map((l, i) => (
        <text
          key={i}
          x={l.x}
          y={CHART.timeLabelY}
          textAnchor="middle"
          className="fill-muted-foreground font-mono text-[9px]"
          data-testid="chart-time"
        >
          {l.text}
        </text>
      ))}
      <polyline points={drawing.line} fill="none" className="stroke-foreground/70" strokeWidth={1.5} strokeLinejoin="round" />
      {drawing.points.map((p, i) => (
        <circle key={i} cx={p.x} cy={p.y} r={2} className={mergeClassNames(BUCKET_STYLE[p.band].svgFill)} />
      ))}
    </svg>
  );
}
