// The Audit page doubles as the dashboard's audit panel.

import { lazyView, type PanelTable } from "../../core/ui";

export const AUDIT_PANELS: PanelTable = {
  audit: lazyView(() => import("./audit-page"), "AuditPage"),
};
