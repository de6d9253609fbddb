// The Live and Channel pages double as the dashboard's live and channel panels.

import { lazyView, type PanelTable } from "../../core/ui";

export const LIVE_PANELS: PanelTable = {
  live: lazyView(() => import("./live-page"), "LivePage"),
  channel: lazyView(() => import("./channel-page"), "ChannelPage"),
};
