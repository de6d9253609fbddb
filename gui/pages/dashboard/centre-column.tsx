// The Control Room's centre column: the overview strip, the centre panel and the prompt bar,
// with the handles between them that resize the strip. A newly opened panel starts at its top.

import { useCallback, useEffect, useRef, useState } from "react";
import { controlRoomActions } from "../../core/store";
import type { CenterPanel } from "../../core/store/records";
import { DragHandle, sizeHandle, type PanelTable } from "../../core/ui";
import { CenterPanelView } from "./center-panel";
import { OverviewStrip, type OverviewStripProps } from "./overview-strip";
import { DASHBOARD_SIZES } from "./panel-links";
import { HomePanel } from "./panels/home-panel";
import type { Recipient } from "./prompt";
import { PromptBar } from "./prompt-bar";

/** What the strip is given, but its height (the column keeps it), and the centre panel's own. */
export interface CentreColumnProps extends Omit<OverviewStripProps, "height"> {
  panels: PanelTable;
  centerPanel: CenterPanel;
  /** The artifact open in the centre panel, with its creator's name. */
  artifact?: { name: string; creator?: string };
}

export function CentreColumn({ panels, centerPanel, artifact, ...strip }: CentreColumnProps) {
  const { personas, chiefOfStaffName, avatarStyle } = strip;
  const [stripHeight, setStripHeight] = useState<number>(DASHBOARD_SIZES.overviewStrip.initial);
  const panelScroll = useRef<HTMLDivElement>(null);

  // Another panel opens at its top. The first one already does, and touching its scroll
  // position would lay out the whole window before the first frame.
  const shownPanel = useRef(centerPanel);
  useEffect(() => {
    if (shownPanel.current === centerPanel) return;
    shownPanel.current = centerPanel;
    const scroller = panelScroll.current?.querySelector<HTMLElement>('[class*="overflow-y-auto"]');
    if (scroller) scroller.scrollTop = 0;
  }, [centerPanel]);

  const send = useCallback((recipient: Recipient, text: string) => {
    if (recipient.kind === "team") controlRoomActions.messageTeam(text);
    else controlRoomActions.messagePersona(recipient.roleCode, text);
  }, []);

  // Both handles around the centre panel set the strip's height, each within its own bounds.
  const sizes = DASHBOARD_SIZES.overviewStrip;
  const stripHandle = (min: number, max: number) => sizeHandle(stripHeight, { min, max }, setStripHeight, "down");

  return (
    <div className="flex min-w-0 flex-1 flex-col">
      <OverviewStrip height={stripHeight} {...strip} />
      <DragHandle orientation="horizontal" label="Resize overview" {...stripHandle(sizes.minAbove, sizes.maxAbove)} />
      {/* The centre panel keeps at least half of its column and never less than 240px. */}
      <div ref={panelScroll} className="dashboard-centre min-h-[max(240px,50%)] flex-1 basis-0" data-testid="center-panel">
        <CenterPanelView panel={centerPanel} personas={personas} table={panels} Home={HomePanel} />
      </div>
      <DragHandle orientation="horizontal" label="Resize centre panel" {...stripHandle(sizes.minBelow, sizes.maxBelow)} />
      <PromptBar personas={personas} chiefOfStaffName={chiefOfStaffName} avatarStyle={avatarStyle} artifact={artifact} onSend={send} />
    </div>
  );
}
