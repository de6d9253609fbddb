// The dashboard's centre panels by kind. Each page or view folder that doubles as a centre
// panel exports its own table (loaded on demand); the application joins them into one.

import type { ComponentType } from "react";
import type { CenterPanel, CenterPanelKind } from "../store/records";

export interface PanelViewProps {
  panel: CenterPanel;
}

export type PanelView = ComponentType<PanelViewProps>;

/** Views by kind; a kind missing here shows home. */
export type PanelTable = Partial<Record<CenterPanelKind, PanelView>>;
