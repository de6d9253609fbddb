import { placeholderPage } from "../placeholders/placeholder-page";

export const LivePage = placeholderPage("LivePage", "// live", "ZELK Live");
export const ChannelPage = placeholderPage("ChannelPage", "// channel", "Channel");
