export { LivePage } from "./live-page";
export { ChannelPage } from "./channel-page";
