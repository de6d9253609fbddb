import { Button } from "../../core/ui";
import { X } from "lucide-react";
import type { Decision, Persona } from "../../core/store/records";
import { DecisionsInView } from "./decisions-in-view";

export interface ActionBannerProps {
  decisions: readonly Decision[];
  personas: readonly Persona[];
  onRespond: (decisionId: string, actionId: string) => void;
  onReview: (decisionId: string) => void;
  onDismiss: (decisionId: string) => void;
}

/** A decision card's height before it is drawn: a title over two lines of text. */
const BANNER_CARD_PX = 72;

export function ActionBanner({ decisions, personas, onRespond, onReview, onDismiss }: ActionBannerProps) {
  if (decisions.length === 0) return null;
  return (
    // A region of bounded height: the cards scroll under their heading, which stays in view,
    // so that the centre panel below keeps its room however many decisions wait.
    <section
      aria-label="Action"
      className="flex max-h-[clamp(6.5rem,24vh,13.5rem)] shrink-0 flex-col border-b border-primary/30 bg-primary/5 pt-2"
    >
      <div className="flex shrink-0 items-center gap-2 px-4 font-mono text-[10px] uppercase tracking-[0.2em]">
        <span className="text-primary">Action</span>
        <span className="text-muted-foreground">{decisions.length} waiting</span>
      </div>
      <div className="mt-1 min-h-0 overflow-y-auto px-4 pb-2" data-testid="action-banner-list">
        <DecisionsInView
          decisions={decisions}
          personas={personas}
          gap={6}
          estimate={BANNER_CARD_PX}
          itemClassName="flex items-start gap-3 rounded-md border border-border/60 bg-card/60 px-3 py-2"
          item={(decision, sender, card) => (
            <>
              <div className="min-w-0 flex-1">
                <div dir="auto" className="text-sm font-medium daemon-text">
                  {card.title}
                </div>
                <div dir="auto" className="text-xs text-foreground/90 daemon-text">
                  {card.detail}
                </div>
                <div dir="auto" className="mt-0.5 text-[11px] text-muted-foreground daemon-text">
                  {decision.context || `Filed by ${sender} for your review.`}
                </div>
              </div>
              <div className="flex shrink-0 items-center gap-1.5">
                {card.primaryAction && (
                  <Button variant="solid" className="rounded-md font-medium" onClick={() => onRespond(decision.id, card.primaryAction!.id)}>
                    {card.primaryAction.label ?? "Approve"}
                  </Button>
                )}
                <Button className="rounded-md" onClick={() => onReview(decision.id)}>
                  {card.reviewLabel}
                </Button>
                <Button
                  variant="ghost"
                  size="icon"
                  className="text-muted-foreground hover:text-foreground"
                  aria-label="Dismiss action banner item"
                  onClick={() => onDismiss(decision.id)}
                >
                  <X className="h-3.5 w-3.5" />
                </Button>
              </div>
            </>
          )}
        />
      </div>
    </section>
  );
}
