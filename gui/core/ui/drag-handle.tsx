import { mergeClassNames } from "./merge-class-names";
import { startDrag, type DragOptions } from "./drag";

export interface DragHandleProps {
  orientation: "vertical" | "horizontal";
  label: string;
  /** Called on press; gives the move handler for this drag. */
  onStart(): DragOptions["onMove"];
  className?: string;
  disabled?: boolean;
}

/** A thin bar that resizes its neighbour: vertical bars move sideways, horizontal ones up and down. */
export function DragHandle({ orientation, label, onStart, className, disabled }: DragHandleProps) {
  const vertical = orientation === "vertical";
  return (
    <div
      role="separator"
      aria-orientation={orientation}
      aria-label={label}
      className={mergeClassNames(
        "group relative shrink-0 bg-transparent",
        vertical ? "w-1 cursor-col-resize" : "h-1 cursor-row-resize",
        disabled && "pointer-events-none",
        className,
      )}
      onPointerDown={(event) => {
        if (disabled) return;
        startDrag(event, { cursor: vertical ? "col-resize" : "row-resize", onMove: onStart() });
      }}
    >
      <span
        className={mergeClassNames(
          "absolute bg-border/60 transition-colors group-hover:bg-primary/50",
          vertical ? "inset-y-0 left-1/2 w-px" : "inset-x-0 top-1/2 h-px",
        )}
      />
    </div>
  );
}
