// One agent of the Team chart: who, what they are doing, their health trend, and controls to
// open their full page or send them to the bench.

import { Armchair, ExternalLink } from "lucide-react";
import { useState } from "react";
import { Link } from "react-router";
import { errorMessageOf } from "../../core/api/error-message";
import { controlRoomActions } from "../../core/store";
import type { AvatarStyle, Persona } from "../../core/store/records";
import { isChiefOfStaff } from "../../core/store/role-codes";
import { Avatar, Button, mergeClassNames, HealthSparkline, pickStatusTone, StatusDot, type StatusTone } from "../../core/ui";
import { agentPagePath, BENCH_REASON, identityLine, joinedLine, statusLineOf } from "./team-chart";

const TONE_TEXT: Record<StatusTone, string> = {
  primary: "text-primary",
  destructive: "text-destructive",
  muted: "text-muted-foreground",
};

export interface TeamMemberRowProps {
  persona: Persona;
  indent: boolean;
  avatarStyle: AvatarStyle;
  nowMs: number;
  onClick: () => void;
}

export function TeamMemberRow({ persona, indent, avatarStyle, nowMs, onClick }: TeamMemberRowProps) {
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const tone = pickStatusTone(persona.status);
  const status = statusLineOf(persona);
  const chief = isChiefOfStaff(persona);

  const bench = async () => {
    setBusy(true);
    setError(null);
    try {
      await controlRoomActions.benchTeamMember(persona.roleCode, BENCH_REASON);
    } catch (reason) {
      setError(errorMessageOf(reason, "Bench transfer failed"));
    } finally {
      setBusy(false);
    }
  };

  return (
    <li className={mergeClassNames("group", indent && "ml-8")} data-testid="team-member-row" data-role-code={persona.roleCode}>
      {/* In a narrow column (the window at its smallest) the card stacks: the figures go under
          the text and the two controls one above the other, and every line wraps whole. */}
      <div className="@container flex items-center gap-2 rounded-lg border border-border/50 bg-card/40 pr-2 hover:bg-secondary/50">
        <button
          type="button"
          className="grid min-w-0 flex-1 grid-cols-[auto_minmax(0,1fr)] items-center gap-x-3 gap-y-1 px-3 py-2.5 text-left @sm:grid-cols-[auto_minmax(0,1fr)_auto]"
          onClick={onClick}
        >
          <Avatar
            seed={persona.name}
            style={avatarStyle}
            className={mergeClassNames(
              "h-9 w-9 shrink-0 rounded-full bg-secondary",
              status.drifting && "bg-destructive/30 ring-2 ring-destructive/60",
            )}
          />
          <span className="daemon-text">
            <bdi className="block text-sm font-medium">{persona.name}</bdi>
            <span className="block text-[11px] text-muted-foreground">{identityLine(persona)}</span>
            <span className={mergeClassNames("block text-xs", status.drifting ? "text-destructive" : "text-foreground/85")}>
              {status.text}
            </span>
            <span className="block text-[11px] text-muted-foreground">{joinedLine(persona, nowMs)}</span>
          </span>
          <span className={mergeClassNames("col-start-2 flex shrink-0 items-center gap-2 @sm:col-start-3", TONE_TEXT[tone])}>
            <span className="hidden @xs:contents">
              <HealthSparkline values={persona.healthSparkline ?? []} width={56} height={16} drifting={status.drifting} />
            </span>
            <span className="font-mono text-xs tabular-nums @sm:w-7 @sm:text-right">{persona.health ?? ""}</span>
            <StatusDot tone={tone} pulse={status.drifting} />
          </span>
        </button>
        <div className="flex shrink-0 flex-col @sm:flex-row">
          <Link
            to={agentPagePath(persona.roleCode)}
            aria-label={`Open ${persona.name}'s page`}
            title="Open full page"
            className="shrink-0 rounded-md p-1.5 text-muted-foreground hover:bg-secondary hover:text-foreground"
          >
            <ExternalLink className="h-4 w-4" aria-hidden="true" />
          </Link>
          <Button
            variant="ghost"
            size="iconLarge"
            aria-label={chief ? "Chief of Staff stays active" : "Send to bench"}
            title={chief ? "Chief of Staff stays active" : "Send to bench"}
            disabled={chief || busy}
            className="shrink-0 rounded-md text-muted-foreground opacity-0 transition-opacity hover:text-foreground focus-visible:opacity-100 group-hover:opacity-100 disabled:cursor-not-allowed disabled:hover:bg-transparent"
            onClick={bench}
          >
            <Armchair className="h-4 w-4" aria-hidden="true" />
          </Button>
        </div>
      </div>
      {error && (
        <p role="alert" className="mt-1 px-3 text-xs text-destructive daemon-text">
          {error}
        </p>
      )}
    </li>
  );
}
