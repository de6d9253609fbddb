// The Control Room's index page: action banner, then the centre column (overview strip,
// centre panel and prompt bar) beside the inbox, live feed and progress column on the right.
// What its panels and the trust views read comes from `useDashboardState`, handed down
// through the dashboard context (the views of other folders read their part as the panel
// host), and the 30-second reads' figures from `DashboardPolls`.

import { useState } from "react";
import { controlRoomActions } from "../../core/store";
import { DragHandle, useElementWidth, type PanelTable } from "../../core/ui";
import { ActionBanner } from "./action-banner";
import { CentreColumn } from "./centre-column";
import { fitRightColumn } from "./column-widths";
import { DashboardPolls } from "./dashboard-polls";
import { DashboardProvider } from "./dashboard-provider";
import { DASHBOARD_SIZES } from "./panel-links";
import { RightColumn } from "./right-column/right-column";
import { useDashboardState } from "./use-dashboard-state";

const NO_PANELS: PanelTable = {};

export interface ControlRoomDashboardProps {
  /** The centre panels by kind (the application's table); a kind without one shows home. */
  panels?: PanelTable;
}

export function ControlRoomDashboard({ panels = NO_PANELS }: ControlRoomDashboardProps) {
  return (
    <DashboardPolls>
      <DashboardLayout panels={panels} />
    </DashboardPolls>
  );
}

function DashboardLayout({ panels }: { panels: PanelTable }) {
  const [dismissedDecisionIds, setDismissed] = useState<ReadonlySet<string>>(() => new Set());
  const [rightWidth, setRightWidth] = useState<number>(DASHBOARD_SIZES.rightColumn.initial);
  // The row of the two columns: the right one never takes the centre's minimum from it.
  const [row, setRow] = useState<HTMLDivElement | null>(null);
  const rowWidth = useElementWidth(row);
  const right = fitRightColumn(rightWidth, rowWidth);
  const { values, today, personas, operating, centerPanel, avatarStyle, nowMs, artifact } = useDashboardState(dismissedDecisionIds);
  const { openPanel, openDecisions } = values;

  return (
    <DashboardProvider values={values}>
      <div className="flex h-full min-h-0 flex-col" data-testid="control-room-dashboard">
        <ActionBanner
          decisions={openDecisions}
          personas={personas}
          onRespond={controlRoomActions.respondToDecision}
          onReview={(id) => openPanel({ kind: "inbox-item", id })}
          onDismiss={(id) => setDismissed((present) => new Set(present).add(id))}
        />
        <div ref={setRow} className="flex min-h-0 flex-1">
          <CentreColumn
            panels={panels}
            centerPanel={centerPanel}
            feed={values.dashboardFeed}
            chiefOfStaffName={values.chiefOfStaffName}
            personas={personas}
            operating={operating}
            today={today}
            avatarStyle={avatarStyle}
            nowMs={nowMs}
            artifact={artifact}
            openPanel={openPanel}
          />
          <DragHandle
            orientation="vertical"
            label="Resize right column"
            value={right.width}
            bounds={{ min: DASHBOARD_SIZES.rightColumn.min, max: right.max }}
            onStart={() => {
              const start = right.width;
              return (dx) => setRightWidth(fitRightColumn(start - dx, rowWidth).width);
            }}
          />
          <RightColumn width={right.width} />
        </div>
      </div>
    </DashboardProvider>
  );
}
