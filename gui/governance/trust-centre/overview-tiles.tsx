// The overview's six figures, each a way into the view that explains it.

import { mergeClassNames } from "../../core/ui";
import { OVERVIEW_TILES, type TileFigure, type TileTarget } from "./trust-texts";
import type { TrustData } from "./use-trust-data";

function figureOf(figure: TileFigure, data: TrustData): number {
  switch (figure) {
    case "observed":
      return data.ulvek.observedPersonas ?? 0;
    case "observations":
      return data.totalObservations;
    case "signed":
      return data.signed;
    case "violations":
      return data.scopeViolations.length;
    case "alerts":
      return data.activeAlerts;
  }
}

function scrollToSection(id: string) {
  document.getElementById(id)?.scrollIntoView?.({ behavior: "smooth", block: "start" });
}

export function OverviewTiles({ data }: { data: TrustData }) {
  const go = (target: TileTarget) => ("focus" in target ? data.openFocus(target.focus) : scrollToSection(target.scrollTo));
  return (
    <div className="grid grid-cols-[repeat(auto-fill,minmax(130px,1fr))] gap-2">
      {OVERVIEW_TILES.map((tile) => {
        const value = figureOf(tile.figure, data);
        const accented = tile.accent && value > 0;
        return (
          <button
            key={tile.label}
            type="button"
            title={value === 0 && tile.tipWhenZero ? tile.tipWhenZero : tile.tip}
            onClick={() => go(tile.target)}
            className={mergeClassNames(
              "rounded-md border p-3 text-left transition-colors hover:border-primary/40",
              accented ? "border-destructive/50 bg-destructive/10" : "border-border/50 bg-card/40",
            )}
          >
            <span className={mergeClassNames("block font-mono text-xl", accented && "text-destructive")}>{value.toLocaleString()}</span>
            <span className={mergeClassNames("block text-[11px] text-muted-foreground", accented && "text-destructive underline")}>
              {tile.label}
            </span>
          </button>
        );
      })}
    </div>
  );
}
