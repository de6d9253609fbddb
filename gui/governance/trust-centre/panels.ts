// The trust centre, the dashboard's ulvek panel.

import { lazyView, type PanelTable } from "../../core/ui";

export const TRUST_CENTRE_PANELS: PanelTable = {
  ulvek: lazyView(() => import("./trust-centre"), "TrustCentre"),
};
