// The Settings page doubles as the dashboard's settings panel.

import { lazyView, type PanelTable } from "../../core/ui";

export const SETTINGS_PANELS: PanelTable = {
  settings: lazyView(() => import("./settings-page"), "SettingsPage"),
};
