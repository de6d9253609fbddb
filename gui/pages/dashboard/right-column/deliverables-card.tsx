// "Deliverables": the count and, when open, the first five shipped items.

import { ChevronDown } from "lucide-react";
import { Button, mergeClassNames, rowKey } from "../../../core/ui";
import { useDashboardValues } from "../dashboard-context";
import { CardTitle } from "./card-title";

export const DELIVERABLES_KEY = "right-deliverables";

export function DeliverablesCard() {
  const { deliverableList: deliverables, isSectionOpen, toggleSectionOpen, openPanel } = useDashboardValues();
  const open = isSectionOpen(DELIVERABLES_KEY, false);

  return (
    <section aria-label="Deliverables" className="mt-3">
      <button
        type="button"
        aria-expanded={open}
        className="flex w-full items-center gap-2"
        onClick={() => toggleSectionOpen(DELIVERABLES_KEY, false)}
      >
        <CardTitle>
          Deliverables <span className="text-primary">{deliverables.length}</span>
        </CardTitle>
        <ChevronDown className={mergeClassNames("ml-auto h-3 w-3 transition-transform", !open && "-rotate-90")} />
      </button>
      {open &&
        (deliverables.length === 0 ? (
          <p className="mt-1 text-[11px] text-muted-foreground">Deliverables will land here when work ships.</p>
        ) : (
          <div className="mt-1">
            <div className="text-[10px] text-muted-foreground">Shipped</div>
            <ul>
              {deliverables.slice(0, 5).map((d, i, all) => (
                <li key={rowKey(all, i, "taskId")}>
                  <Button
                    variant="ghost"
                    size="row"
                    className="truncate px-1 py-0.5 text-[11px]"
                    onClick={() => openPanel({ kind: "artifact", name: d.name })}
                  >
                    <bdi>{d.name}</bdi>{" "}
                    <span className="text-muted-foreground">
                      · <bdi>{d.by}</bdi> · {d.time}
                    </span>
                  </Button>
                </li>
              ))}
            </ul>
          </div>
        ))}
    </section>
  );
}
