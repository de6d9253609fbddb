// A card of one agent that opens the agent on a click; a critical agent's card is ringed in red.

import type { ReactNode } from "react";
import { mergeClassNames } from "./merge-class-names";

export interface AgentCardButtonProps {
  critical: boolean;
  onOpen: () => void;
  testId: string;
  /** The card's own spacing. */
  className?: string;
  children: ReactNode;
}

export function AgentCardButton({ critical, onOpen, testId, className, children }: AgentCardButtonProps) {
  return (
    <button
      type="button"
      onClick={onOpen}
      data-testid={testId}
      className={mergeClassNames(
        "flex min-w-0 flex-col gap-3 rounded-lg border text-left transition-colors hover:border-primary/40",
        className,
        critical ? "border-destructive/50 bg-destructive/5" : "border-border/50 bg-card/40",
      )}
    >
      {children}
    </button>
  );
}
