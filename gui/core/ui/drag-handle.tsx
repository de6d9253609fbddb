import { mergeClassNames } from "./merge-class-names";
import { handleKeyTravel, startDrag, type DragOptions } from "./drag";

export interface DragHandleProps {
  orientation: "vertical" | "horizontal";
  label: string;
  /** Called on press, and on each arrow key; gives the move handler for this drag. */
  onStart(): DragOptions["onMove"];
  /** The size the handle sets now, and its bounds, as the separator's value. */
  value: number;
  bounds: { min: number; max: number };
  className?: string;
  disabled?: boolean;
}

/**
 * A thin bar that resizes its neighbour: vertical bars move sideways, horizontal ones up and
 * down. It takes the focus, and an arrow key moves it as a short drag would (Shift: further).
 */
export function DragHandle({ orientation, label, onStart, value, bounds, className, disabled }: DragHandleProps) {
  const vertical = orientation === "vertical";
  return (
    <div
      role="separator"
      aria-orientation={orientation}
      aria-label={label}
      aria-valuenow={Math.round(value)}
      aria-valuemin={Math.round(bounds.min)}
      aria-valuemax={Math.round(bounds.max)}
      tabIndex={disabled ? undefined : 0}
      className={mergeClassNames(
        "group relative shrink-0 bg-transparent outline-none",
        vertical ? "w-1 cursor-col-resize" : "h-1 cursor-row-resize",
        disabled && "pointer-events-none",
        className,
      )}
      onPointerDown={(event) => {
        if (disabled) return;
        startDrag(event, { cursor: vertical ? "col-resize" : "row-resize", onMove: onStart() });
      }}
      onKeyDown={(event) => {
        if (disabled) return;
        const travel = handleKeyTravel(event.key, orientation, event.shiftKey);
        if (!travel) return;
        event.preventDefault();
        onStart()(travel.dx, travel.dy);
      }}
    >
      <span
        className={mergeClassNames(
          "absolute bg-border/60 transition-colors group-hover:bg-primary/50 group-focus-visible:bg-primary",
          vertical
            ? "inset-y-0 left-1/2 w-px group-focus-visible:-ml-px group-focus-visible:w-[3px]"
            : "inset-x-0 top-1/2 h-px group-focus-visible:-mt-px group-focus-visible:h-[3px]",
        )}
      />
    </div>
  );
}
