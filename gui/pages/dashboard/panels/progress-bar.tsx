import { pickProgressBarClass } from "../../../core/tables/tasks";
import { clamp, mergeClassNames } from "../../../core/ui";

/** The job-progress bar: its colour by percent and waiting rows, its width clamped to 0-100 %. */
export function ProgressBar({ percent, waiting, className }: { percent: number; waiting: number; className?: string }) {
  return (
    <span className={mergeClassNames("block h-1.5 overflow-hidden rounded-full bg-muted", className)}>
      <span
        className={mergeClassNames("block h-full rounded-full", pickProgressBarClass(percent, waiting))}
        style={{ width: `${clamp(percent, 0, 100)}%` }}
      />
    </span>
  );
}
