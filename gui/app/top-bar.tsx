// The bar across the top: the word-mark, the team's health and trust figures, and the
// way into the trust centre.

import { Shield } from "lucide-react";
import { useState, type ReactNode } from "react";
import { sharedSelector, useSettings, useStore, useUlvek } from "../core/store";
import type { CenterPanel, ControlRoomSettings } from "../core/store/records";
import { BrandLockup, Button, mergeClassNames, InfoTooltip, StatusDot } from "../core/ui";
import { autoSwapCount, criticalCount, HEALTH_TEXT_CLASS, orgHealth, topBarHealthTone, topBarHealthWord } from "./health-values";
import { splitTip, topBarTip, type TipKey } from "./top-bar-tips";
import { useOpenPanel } from "../core/ui/use-open-panel";

function UlvekWord() {
  return (
    <span className="font-semibold tracking-tight" data-word-mark>
      ULV<span className="text-primary">EK</span>
    </span>
  );
}

interface FigureProps {
  tip: TipKey;
  hovered: TipKey | null;
  setHovered: (tip: TipKey | null) => void;
  tipCount: number;
  panel: CenterPanel;
  settings: Pick<ControlRoomSettings, "swapThreshold" | "alertThreshold">;
  openPanel: (panel: CenterPanel) => void;
  children: ReactNode;
}

function Figure({ tip, tipCount, panel, hovered, setHovered, settings, openPanel, children }: FigureProps) {
  const card = topBarTip(tip, tipCount, settings);
  const [before, bold, after] = splitTip(card);
  return (
    <div className="relative" data-tooltip-trigger onMouseEnter={() => setHovered(tip)} onMouseLeave={() => setHovered(null)}>
      <Button
        variant="ghost"
        size="bare"
        className="flex flex-col items-start whitespace-nowrap rounded-md px-2 py-1 text-left outline-none focus-visible:outline-2 focus-visible:outline-primary focus-visible:outline-solid"
        onClick={() => openPanel(panel)}
      >
        {children}
      </Button>
      <InfoTooltip
        show={hovered === tip}
        title={card.title}
        content={
          <>
            {before}
            <strong className="font-semibold text-[#7de2b4]">{bold}</strong>
            {after}
          </>
        }
      />
    </div>
  );
}

// The team's figures the bar shows: the same object while they are unchanged, so that a
// pushed update that only moves an agent's state does not draw the bar again.
const teamFiguresOf = sharedSelector((s) => ({
  size: s.personas.length,
  health: orgHealth(s.personas),
  critical: criticalCount(s.personas, s.settings),
}));

export function TopBar() {
  const team = useStore(teamFiguresOf);
  const settings = useSettings();
  const ulvek = useUlvek();
  const openPanel = useOpenPanel();
  const [hovered, setHovered] = useState<TipKey | null>(null);

  const { health, critical } = team;
  const tone = topBarHealthTone(health, settings);
  const swaps = autoSwapCount(ulvek.autoSwapLog);

  const shared = { hovered, setHovered, settings, openPanel };
  return (
    // In the desktop window the window's own buttons float over the top-left corner; the
    // window says how wide they are (--window-buttons-width) and the bar starts after them.
    <header className="relative z-20 flex h-14 shrink-0 items-center gap-3 border-b border-border bg-background pl-[max(3rem,calc(var(--window-buttons-width,0px)+0.75rem))] pr-4 md:pl-[max(1rem,calc(var(--window-buttons-width,0px)+0.75rem))]">
      <BrandLockup size="sm" showTagline showPublicName className="control-room-top-brand" />
      {/* The padding keeps the figures' focus rings inside the strip, which clips what runs out. */}
      <div className="ml-2 flex items-center gap-1 overflow-x-auto p-1" data-scrolls-sideways="">
        <Figure {...shared} tip="health" tipCount={team.size} panel={{ kind: "ulvek", focus: "health" }}>
          <span className="flex items-baseline gap-1">
            <span
              className={mergeClassNames("font-mono text-sm font-semibold tabular-nums", HEALTH_TEXT_CLASS[tone])}
              data-testid="org-health"
            >
              {health}
            </span>
            <span className="text-[10px] text-muted-foreground">org health</span>
          </span>
          <span className={mergeClassNames("text-[10px]", HEALTH_TEXT_CLASS[tone])}>{topBarHealthWord(health, settings)}</span>
        </Figure>
        <Figure {...shared} tip="observed" tipCount={ulvek.observedPersonas} panel={{ kind: "ulvek", focus: "observed" }}>
          <span className="font-mono text-sm tabular-nums">{ulvek.observedPersonas}</span>
          <span className="text-[10px] text-muted-foreground">observed</span>
        </Figure>
        <Figure {...shared} tip="signed" tipCount={ulvek.signedActionsToday} panel={{ kind: "ulvek", focus: "signed" }}>
          <span className="font-mono text-sm tabular-nums">{ulvek.signedActionsToday}</span>
          <span className="text-[10px] text-muted-foreground">signed</span>
        </Figure>
        {swaps > 0 && (
          <Figure {...shared} tip="autoswap" tipCount={swaps} panel={{ kind: "ulvek", focus: "autoswap" }}>
            <span className="font-mono text-sm tabular-nums text-orange-400">{swaps}</span>
            <span className="text-[10px] text-muted-foreground">auto-swapped</span>
          </Figure>
        )}
        {critical > 0 && (
          <Figure {...shared} tip="critical" tipCount={critical} panel={{ kind: "ulvek", focus: "critical" }}>
            <span className="font-mono text-sm tabular-nums text-destructive" data-testid="critical-count">
              {critical}
            </span>
            <span className="text-[10px] text-muted-foreground">critical</span>
          </Figure>
        )}
      </div>
      <div className="ml-auto flex items-center gap-2">
        <Button
          size="bare"
          aria-label="ULVEK. The Trust Layer for Autonomous Systems."
          className="flex items-center gap-2 rounded-md px-2.5 py-1.5"
          onClick={() => openPanel({ kind: "ulvek" })}
        >
          <Shield className="h-4 w-4 text-primary" aria-hidden="true" />
          <span className="flex flex-col items-start leading-tight">
            <span className="text-xs">
              <UlvekWord />
            </span>
            <span className="hidden whitespace-nowrap text-[10px] text-muted-foreground sm:inline">
              The Trust Layer for Autonomous Systems
            </span>
          </span>
          <StatusDot label={ulvek.online ? "online" : "offline"} />
        </Button>
        <Button
          variant="ghost"
          size="bare"
          className="hidden flex-col items-start rounded-md px-2 py-1 text-left leading-tight lg:flex"
          onClick={() => openPanel({ kind: "ulvek", focus: "content-blind" })}
        >
          <span className="text-xs">
            See <UlvekWord />
          </span>
          <span className="text-[10px] text-muted-foreground">in Physical AI</span>
        </Button>
      </div>
    </header>
  );
}
