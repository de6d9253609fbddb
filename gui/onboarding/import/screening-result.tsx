// The screened session: each check, ZELK's recommendation, and the owner's verdict.

import { AlertTriangle, Check, X } from "lucide-react";
import { mergeClassNames, ErrorNote } from "../../core/ui";
import { recommendationText, VERDICTS, verdictHeading, verdictText, type ScreenView, type ViewCheck } from "./screening";
import type { ImportScreenState } from "./use-import-screen";

function CheckRow({ check }: { check: ViewCheck }) {
  const Icon = check.outcome === "pass" ? Check : check.outcome === "warn" ? AlertTriangle : X;
  const colour = check.outcome === "pass" ? "text-primary" : check.outcome === "warn" ? "text-amber-400" : "text-destructive";
  return (
    <li
      className="flex min-w-0 items-start gap-3 rounded-md border border-border px-3 py-2"
      data-finding={check.finding}
      data-outcome={check.outcome}
    >
      <Icon className={mergeClassNames("mt-0.5 h-4 w-4 shrink-0", colour)} aria-label={check.outcome} />
      <span className="daemon-text text-sm">
        <bdi>{check.detail}</bdi>
        {check.metric !== undefined && (
          <span className="block text-xs text-muted-foreground">
            <bdi>{check.metric}</bdi>
          </span>
        )}
      </span>
    </li>
  );
}

export function ScreeningResult({ screen, view }: { screen: ImportScreenState; view: ScreenView }) {
  const chosen = VERDICTS.find((v) => v.verdict === screen.verdict);
  return (
    <div className="flex flex-col gap-4">
      <h1 className="text-[22px] font-medium">ZELK screened your inbound agent.</h1>
      <p className="text-sm text-muted-foreground daemon-text">
        Importing <bdi className="text-foreground">{view.inboundLabel}</bdi> as <bdi className="text-foreground">{view.intendedTitle}</bdi>{" "}
        (<bdi>{view.intendedRoleCode}</bdi>). You decide what happens next.
      </p>
      <ul className="flex flex-col gap-2" aria-label="Checks">
        {view.checks.map((c, i) => (
          <CheckRow key={i} check={c} />
        ))}
      </ul>
      <div className="rounded-md border border-primary/30 bg-primary/5 px-3 py-2">
        <div className="font-mono text-[10px] uppercase tracking-[0.16em] text-primary">ZELK recommends</div>
        <p className="mt-1 text-sm" data-testid="recommendation" data-recommendation={view.recommendation}>
          <bdi>{recommendationText(view)}</bdi>
        </p>
      </div>
      <div className="flex flex-wrap gap-2">
        {VERDICTS.map((v) => (
          <button
            key={v.verdict}
            type="button"
            aria-pressed={screen.verdict === v.verdict}
            disabled={screen.filing || screen.filed}
            className={mergeClassNames(
              "rounded-md border px-3 py-1.5 text-xs",
              v.verdict === "override" ? "border-destructive/50 text-destructive" : "border-border",
              screen.verdict === v.verdict && "bg-secondary",
            )}
            onClick={() => screen.choose(v.verdict)}
          >
            {v.label}
          </button>
        ))}
      </div>
      {chosen && (
        <div
          className={mergeClassNames(
            "flex flex-col gap-2 rounded-md border px-3 py-3",
            chosen.verdict === "override" ? "border-destructive/50" : "border-border",
          )}
          data-testid="verdict-panel"
        >
          <div
            className={mergeClassNames(
              "font-mono text-[10px] uppercase tracking-[0.16em]",
              chosen.verdict === "override" ? "text-destructive" : "text-primary",
            )}
          >
            {verdictHeading(chosen.verdict)}
          </div>
          <p className="text-sm daemon-text">
            <bdi>{verdictText(chosen.verdict, view)}</bdi>
          </p>
          <button
            type="button"
            disabled={screen.filing || screen.filed}
            className="self-start rounded-md bg-primary px-3 py-1.5 text-xs font-medium text-primary-foreground disabled:opacity-60"
            onClick={screen.file}
          >
            {screen.filing || screen.filed ? "Filing..." : chosen.confirm}
          </button>
          <ErrorNote text={screen.fileError} />
        </div>
      )}
    </div>
  );
}
