// The health cell: a small trend and the number; pressed, a panel of the recent observations.
// A press anywhere outside the panel, Escape, or the focus moving on past it closes it.

import { useEffect, useRef, useState } from "react";
import { Button, mergeClassNames, HealthSparkline, useCloseOnEscape } from "../../core/ui";
import { healthObservations } from "./health-observations";

export function HealthPopover({ samples, health }: { samples: readonly number[]; health?: number }) {
  const [open, setOpen] = useState(false);
  const root = useRef<HTMLDivElement>(null);
  const trigger = useRef<HTMLButtonElement>(null);
  useCloseOnEscape(
    open,
    () => setOpen(false),
    () => trigger.current,
  );

  useEffect(() => {
    if (!open) return;
    const onPress = (event: MouseEvent) => {
      if (root.current && !root.current.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener("mousedown", onPress);
    return () => document.removeEventListener("mousedown", onPress);
  }, [open]);

  const rows = open ? healthObservations(samples) : [];
  return (
    <div
      ref={root}
      className="relative"
      onBlur={(event) => {
        // The focus went to another element of the page (a Tab past the cell): the panel
        // closes. Leaving the window, or a press inside the panel, keeps it.
        const next = event.relatedTarget;
        if (next instanceof Node && !root.current?.contains(next)) setOpen(false);
      }}
    >
      <Button
        ref={trigger}
        variant="ghost"
        size="bare"
        aria-expanded={open}
        aria-label="Health observations"
        className="flex items-center gap-2 rounded-md px-1 py-0.5 text-primary"
        onClick={() => setOpen((o) => !o)}
      >
        <HealthSparkline values={samples} width={64} height={16} />
        <span className="font-mono text-sm tabular-nums text-foreground">{health ?? ""}</span>
      </Button>
      {open && (
        <div
          role="dialog"
          aria-label="Health Observations"
          tabIndex={-1}
          className="absolute left-0 top-full z-20 mt-2 w-[300px] rounded-lg border border-border bg-card p-3 shadow-xl outline-none"
        >
          <div className="flex items-baseline justify-between">
            <span className="text-sm font-medium">Health Observations</span>
            <span className="text-[11px] text-muted-foreground">{samples.length} data points</span>
          </div>
          <div className="mt-2 text-primary">
            <HealthSparkline values={samples} width={260} height={40} />
          </div>
          <table className="mt-2 w-full text-[11px]">
            <tbody>
              {rows.map((row) => (
                <tr key={row.key} className="border-t border-border/40">
                  <td className="py-0.5 text-muted-foreground">{row.time}</td>
                  <td className={mergeClassNames("py-0.5 text-right font-mono tabular-nums", row.low && "text-destructive")}>
                    {row.score}
                  </td>
                  <td className="py-0.5 text-right font-mono tabular-nums text-muted-foreground">{row.change}</td>
                  <td className="py-0.5 pl-2 text-muted-foreground">{row.note}</td>
                </tr>
              ))}
            </tbody>
          </table>
          <p className="mt-2 text-[10px] text-muted-foreground">Health observation log · 1 sample per minute · content-blind</p>
        </div>
      )}
    </div>
  );
}
