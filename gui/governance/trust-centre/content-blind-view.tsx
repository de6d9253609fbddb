// Focus "content-blind": a static explainer of what the trust layer is, what it looks at and
// what it never sees.

import { Check, X } from "lucide-react";
import { FocusHeader } from "./focus-header";
import { CONTENT_BLIND, type ExplainerCard } from "./trust-texts";
import type { TrustData } from "./use-trust-data";

function Cards({ label, cards }: { label: string; cards: readonly ExplainerCard[] }) {
  return (
    <section aria-label={label} className="flex flex-col gap-2">
      <h3 className="text-sm font-medium">{label}</h3>
      <div className="grid grid-cols-[repeat(auto-fill,minmax(190px,1fr))] gap-2">
        {cards.map((card) => (
          <div key={card.title} className="rounded-md border border-border/50 bg-card/40 p-3">
            <div className="text-xs font-medium">{card.title}</div>
            <p className="mt-1 text-[11px] leading-relaxed text-muted-foreground">{card.text}</p>
          </div>
        ))}
      </div>
    </section>
  );
}

function Column({ label, items, seen }: { label: string; items: readonly string[]; seen: boolean }) {
  const Icon = seen ? Check : X;
  return (
    <div className="rounded-md border border-border/50 bg-card/40 p-3">
      <div className={seen ? "text-xs font-medium text-primary" : "text-xs font-medium text-destructive"}>{label}</div>
      <ul className="mt-2 flex flex-col gap-1" aria-label={label}>
        {items.map((item) => (
          <li key={item} className="flex gap-1.5 text-[11px] text-muted-foreground">
            <Icon
              className={seen ? "mt-0.5 h-3 w-3 shrink-0 text-primary" : "mt-0.5 h-3 w-3 shrink-0 text-destructive"}
              aria-hidden="true"
            />
            {item}
          </li>
        ))}
      </ul>
    </div>
  );
}

export function ContentBlindView({ data }: { data: TrustData }) {
  const t = CONTENT_BLIND;
  return (
    <>
      <FocusHeader title="What is ULVEK?" subtitle="The Trust Layer for Autonomous Systems" onBack={() => data.openFocus()} />
      <section className="flex flex-col gap-2">
        <p className="text-base font-medium">{t.statement}</p>
        {t.paragraphs.map((p) => (
          <p key={p} className="text-xs leading-relaxed text-muted-foreground">
            {p}
          </p>
        ))}
        <p className="text-xs font-medium">{t.refrain}</p>
      </section>
      <div className="rounded-md border border-primary/30 bg-primary/5 p-3">
        <p className="text-sm font-medium text-primary">{t.analogy}</p>
        <p className="mt-1 text-[11px] text-muted-foreground">{t.analogyDetail}</p>
      </div>
      <Cards label="Core principles" cards={t.principles} />
      <section className="flex flex-col gap-1.5">
        <h3 className="text-sm font-medium">Behavior and action, not access</h3>
        <p className="text-xs leading-relaxed text-muted-foreground">
          {t.sidecarBefore}
          <strong className="font-semibold text-foreground">{t.sidecarEmphasis}</strong>
          {t.sidecarAfter}
        </p>
      </section>
      <Cards label="How it works" cards={t.howItWorks} />
      <section className="flex flex-col gap-2">
        <h3 className="text-sm font-medium">What ULVEK sees vs. what it doesn't</h3>
        <div className="grid gap-2 sm:grid-cols-2">
          <Column label="Sees" items={t.sees} seen />
          <Column label="Never Sees" items={t.neverSees} seen={false} />
        </div>
      </section>
    </>
  );
}
