import { mergeClassNames } from "./merge-class-names";
import { formatPoints, sparklinePoints } from "./sparkline";

export interface HealthSparklineProps {
  values: readonly number[];
  width?: number;
  height?: number;
  strokeWidth?: number;
  className?: string;
  drifting?: boolean;
}

const DRIFT_COLOUR = "#f08380";

export function HealthSparkline({
  values,
  width = 56,
  height = 16,
  strokeWidth = 1.25,
  className,
  drifting = false,
}: HealthSparklineProps) {
  if (values.length === 0) return null;
  const points = sparklinePoints(values, width, height);
  const tip = points[points.length - 1];
  const colour = drifting ? DRIFT_COLOUR : "currentColor";
  return (
    <svg
      role="img"
      aria-label={`Health trend, current ${values[values.length - 1]}`}
      viewBox={`0 0 ${width} ${height}`}
      width={width}
      height={height}
      className={mergeClassNames("overflow-visible", className)}
    >
      <polyline
        points={formatPoints(points)}
        fill="none"
        stroke={colour}
        strokeWidth={drifting ? 1.8 : strokeWidth}
        strokeLinejoin="round"
        strokeLinecap="round"
        // The dash covers the whole line at any width: the draw-in animation runs over 100 units.
        pathLength={100}
        strokeDasharray={100}
        strokeDashoffset={0}
        style={{ animation: "sparkline-draw 600ms ease-out" }}
      />
      <circle cx={tip.x} cy={tip.y} r={2.5} fill={colour} className={mergeClassNames(drifting && "sparkline-tip-drifting")} />
    </svg>
  );
}
