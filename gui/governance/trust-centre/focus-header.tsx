// The line that opens every focused view: back to the overview, the shield, the title and
// its subtitle.

import { ArrowLeft, ShieldCheck } from "lucide-react";
import { Button } from "../../core/ui";

export interface FocusHeaderProps {
  title: string;
  subtitle?: string;
  onBack: () => void;
}

export function FocusHeader({ title, subtitle, onBack }: FocusHeaderProps) {
  return (
    <div className="flex flex-wrap items-center gap-2">
      <Button
        size="bare"
        className="flex items-center gap-1 rounded-md border-border/60 px-2 py-1 font-mono text-[10px] uppercase tracking-[0.16em] text-muted-foreground hover:text-foreground"
        onClick={onBack}
      >
        <ArrowLeft className="h-3 w-3" aria-hidden="true" />
        ULVEK
      </Button>
      <ShieldCheck className="h-4 w-4 text-primary" aria-hidden="true" />
      <h2 className="text-base font-medium">{title}</h2>
      {subtitle && (
        <>
          <span className="text-muted-foreground" aria-hidden="true">
            ·
          </span>
          <span className="text-sm text-muted-foreground">{subtitle}</span>
        </>
      )}
    </div>
  );
}
