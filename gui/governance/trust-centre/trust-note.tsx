// A short explanatory note under a question, at the top of a focused view.

import { Info } from "lucide-react";
import type { ReactNode } from "react";

export function TrustNote({ question, children }: { question: string; children: ReactNode }) {
  return (
    <aside aria-label={question} className="rounded-md border border-primary/25 bg-primary/5 p-3">
      <div className="flex items-center gap-1.5 text-xs font-medium text-primary">
        <Info className="h-3.5 w-3.5" aria-hidden="true" />
        {question}
      </div>
      <div className="mt-1 text-xs leading-relaxed text-muted-foreground">{children}</div>
    </aside>
  );
}
