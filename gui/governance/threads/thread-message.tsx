import { ArrowUpRight, CirclePause } from "lucide-react";
import type { Persona } from "../../core/store";
import { mergeClassNames, formatClockTime } from "../../core/ui";
import { HarnessName } from "./harness-name";
import { actionBadge, type StewardMessage } from "./threads";

const FRAME = { held: "border-yellow-500/40", blocked: "border-destructive/40", escalated: "border-destructive/40" } as const;
const BADGE = {
  held: "bg-yellow-500/15 text-yellow-400",
  blocked: "bg-destructive/15 text-destructive",
  escalated: "bg-destructive/15 text-destructive",
} as const;

export function ThreadMessage({ message, personas }: { message: StewardMessage; personas: readonly Persona[] }) {
  const badge = actionBadge(message.steward_action);
  const time = message.timestamp && Number.isFinite(Date.parse(message.timestamp)) ? formatClockTime(message.timestamp) : "--:--";
  return (
    <li className={mergeClassNames("min-w-0 rounded-lg border bg-background/50 px-3 py-2", badge ? FRAME[badge] : "border-border/40")}>
      <div className="flex flex-wrap items-center gap-x-2 gap-y-1 text-[11px]">
        <HarnessName name={message.from} personas={personas} />
        <span className="inline-flex items-baseline gap-1 text-muted-foreground">
          → <HarnessName name={message.to} personas={personas} />
        </span>
        {badge && (
          <span className={mergeClassNames("inline-flex items-center gap-1 rounded px-1.5 py-0.5 font-mono text-[10px]", BADGE[badge])}>
            {badge === "held" && <CirclePause className="size-3" aria-hidden />}
            {badge === "escalated" && <ArrowUpRight className="size-3" aria-hidden />}
            {badge}
          </span>
        )}
        <span className="font-mono text-[10px] text-muted-foreground">
          {time}
          {message.intent ? ` · ${message.intent}` : ""}
        </span>
      </div>
      <p className="mt-1 text-xs leading-relaxed daemon-text [unicode-bidi:isolate] whitespace-pre-line">{message.content}</p>
    </li>
  );
}
