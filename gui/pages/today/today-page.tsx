// The Today page (also the dashboard's catch-up panel): the Chief of Staff's daily brief —
// what waits on the owner, what shipped today and what is running now.

import { useMemo } from "react";
import { chiefOfStaffNameOf, storeSelectors, usePersonas, useStore, useToday } from "../../core/store";
import { PageFrame, useOpenPanel, rowKey } from "../../core/ui";
import { AllClear } from "./all-clear";
import { DecisionCard } from "./decision-card";
import { RunningNow } from "./running-now";
import { SectionHeading } from "./section-heading";
import { ShippedToday } from "./shipped-today";
import { isAllClear, todayTexts } from "./today-brief";

export function TodayPage() {
  const today = useToday();
  const personas = usePersonas();
  const nowMs = useStore(storeSelectors.nowMs);
  const openPanel = useOpenPanel();
  const steward = useMemo(() => chiefOfStaffNameOf(personas), [personas]);
  const texts = todayTexts(steward, today, nowMs);

  return (
    <PageFrame
      eyebrow={texts.eyebrow}
      title={texts.title}
      subtitle={
        <>
          <span className="block">{texts.subtitle}</span>
          <span className="block text-[11px]" data-testid="last-action">
            {texts.lastAction}
          </span>
        </>
      }
    >
      {isAllClear(today) ? (
        <AllClear line={texts.allClearLine} />
      ) : (
        <div className="@container flex flex-col gap-8">
          {today.decisions.length > 0 && (
            <section aria-label="Actions waiting on you">
              <SectionHeading title="Actions waiting on you" count={today.decisions.length} />
              <ul className="flex flex-col gap-3">
                {today.decisions.map((decision, i, all) => (
                  <DecisionCard key={rowKey(all, i, "id")} decision={decision} />
                ))}
              </ul>
            </section>
          )}
          <div className="grid gap-6 @2xl:grid-cols-2">
            <ShippedToday
              entries={today.shippedToday}
              onOpenVault={() => openPanel({ kind: "vault" })}
              onReview={() => openPanel({ kind: "drift" })}
            />
            <RunningNow entries={today.runningNow} personas={personas} onOpenAgent={(roleCode) => openPanel({ kind: "agent", roleCode })} />
          </div>
        </div>
      )}
    </PageFrame>
  );
}
