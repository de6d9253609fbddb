// Ten questions, each a way into the view that answers it.

import { PanelHeading } from "../../core/ui";
import { KEY_CONCEPTS } from "./trust-texts";
import type { TrustData } from "./use-trust-data";

export function KeyConcepts({ data }: { data: TrustData }) {
  return (
    <section id="ulvek-glossary" aria-label="Key Concepts" className="flex flex-col gap-2">
      <PanelHeading>Key Concepts</PanelHeading>
      <div className="grid grid-cols-[repeat(auto-fill,minmax(240px,1fr))] gap-2">
        {KEY_CONCEPTS.map((concept) => (
          <button
            key={concept.question}
            type="button"
            onClick={() => data.openFocus(concept.focus)}
            className="rounded-md border border-border/50 bg-card/40 p-2.5 text-left hover:border-primary/40"
          >
            <span className="block text-xs font-medium">{concept.question}</span>
            <span className="mt-0.5 block text-[11px] leading-relaxed text-muted-foreground">{concept.answer}</span>
          </button>
        ))}
      </div>
    </section>
  );
}
