// "Continuity Guard": whether ZELK may replace this teammate on its own, and a switch for it.

import { controlRoomActions } from "../../../../core/store";
import { mergeClassNames } from "../../../../core/ui";
import { AgentSection } from "./agent-section";
import { guardLines } from "./agent-values";

export interface ContinuityGuardProps {
  name: string;
  paused: boolean;
  drifting: boolean;
  open: boolean;
  onToggle: () => void;
}

export function ContinuityGuard({ name, paused, drifting, open, onToggle }: ContinuityGuardProps) {
  return (
    <AgentSection
      title="Continuity Guard"
      value={<span className={paused ? "text-orange-400" : "text-primary"}>{paused ? "Off" : "Ready"}</span>}
      open={drifting || open}
      onToggle={onToggle}
    >
      <div className="flex items-start gap-3">
        <div className="min-w-0 flex-1 text-xs leading-relaxed">
          {guardLines(name, paused, drifting).map((line, i) => (
            <p key={i} className={mergeClassNames("daemon-text", i > 0 && "mt-1 text-destructive")}>
              <bdi>{line}</bdi>
            </p>
          ))}
        </div>
        <button
          type="button"
          role="switch"
          aria-checked={!paused}
          aria-label="Continuity guard"
          className={mergeClassNames("relative h-5 w-9 shrink-0 rounded-full transition-colors", paused ? "bg-muted" : "bg-primary")}
          onClick={() => controlRoomActions.updateSettings({ pauseAutoSwap: !paused })}
        >
          <span
            className={mergeClassNames(
              "absolute top-0.5 h-4 w-4 rounded-full bg-background transition-all",
              paused ? "left-0.5" : "left-[18px]",
            )}
          />
        </button>
      </div>
    </AgentSection>
  );
}
