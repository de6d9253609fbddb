// The points of the health sparkline, as the polyline's text.

export interface SparklinePoint {
  x: number;
  y: number;
}

export function sparklinePoints(values: readonly number[], width: number, height: number): SparklinePoint[] {
  if (values.length === 0) return [];
  // A loop, not Math.min(...values): spreading a long list overflows the call stack.
  let min = values[0];
  let max = values[0];
  for (const value of values) {
    if (value < min) min = value;
    if (value > max) max = value;
  }
  const range = max - min || 1;
  const n = values.length;
  return values.map((value, i) => ({
    x: n === 1 ? 0 : (i * width) / (n - 1),
    y: height - 1.5 - ((value - min) / range) * (height - 3),
  }));
}

export function formatPoints(points: readonly SparklinePoint[]): string {
  return points.map((p) => `${p.x.toFixed(2)},${p.y.toFixed(2)}`).join(" ");
}
