// The Today page (also the dashboard's catch-up panel): the Chief of Staff's daily brief —
// what waits on the owner, what shipped today and what is running now.

import { chiefOfStaffNameOf, sharedSelector, usePersonas, useStore, useTodayPart } from "../../core/store";
import { ItemsInView, PageFrame, useOpenPanel, rowKey } from "../../core/ui";
import { AllClear } from "./all-clear";
import { DecisionCard } from "./decision-card";
import { RunningNow } from "./running-now";
import { SectionHeading } from "./section-heading";
import { ShippedToday } from "./shipped-today";
import { isAllClear, todayTexts } from "./today-brief";

// The brief's lines, the same object while their words are equal (the last action's time moves
// with every pushed update, the words with the minute).
const textsOf = sharedSelector((s) => todayTexts(chiefOfStaffNameOf(s.personas), s.today, s.nowMs));

/** A decision card's height before it is drawn: its heading, two lines of text and its buttons. */
const DECISION_CARD_PX = 150;

export function TodayPage() {
  const decisions = useTodayPart("decisions");
  const shippedToday = useTodayPart("shippedToday");
  const runningNow = useTodayPart("runningNow");
  const personas = usePersonas();
  const openPanel = useOpenPanel();
  const texts = useStore(textsOf);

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
      {isAllClear({ decisions, runningNow }) ? (
        <AllClear line={texts.allClearLine} />
      ) : (
        <div className="@container flex flex-col gap-8">
          {decisions.length > 0 && (
            <section aria-label="Actions waiting on you">
              <SectionHeading title="Actions waiting on you" count={decisions.length} />
              <ItemsInView
                as="ul"
                gap={12}
                count={decisions.length}
                estimate={() => DECISION_CARD_PX}
                keyOf={(i) => rowKey(decisions, i, "id")}
                item={(i) => <DecisionCard decision={decisions[i]} />}
              />
            </section>
          )}
          <div className="grid gap-6 @2xl:grid-cols-2">
            <ShippedToday
              entries={shippedToday}
              onOpenVault={() => openPanel({ kind: "vault" })}
              onReview={() => openPanel({ kind: "drift" })}
            />
            <RunningNow entries={runningNow} personas={personas} onOpenAgent={(roleCode) => openPanel({ kind: "agent", roleCode })} />
          </div>
        </div>
      )}
    </PageFrame>
  );
}
