// One behavioural signal: its label, a bar of value × 100 % in its bucket's colour and the value.

import { mergeClassNames } from "../../core/ui";
import { bucketOf } from "./drift-values";

export function DriftSignalBar({ label, value }: { label: string; value: number }) {
  const bucket = bucketOf(value);
  return (
    <div className="text-xs" data-testid="signal-bar">
      <div className="flex items-baseline gap-2">
        <span className="min-w-0 flex-1 truncate">
          <bdi>{label}</bdi>
        </span>
        <span className={mergeClassNames("font-mono", bucket.text)}>{value.toFixed(2)}</span>
      </div>
      <div className="mt-1 h-1.5 overflow-hidden rounded-full bg-muted" aria-hidden="true">
        <div
          className={mergeClassNames("h-full rounded-full bg-current", bucket.text)}
          style={{ width: `${Math.min(100, Math.max(0, value * 100))}%` }}
        />
      </div>
    </div>
  );
}
