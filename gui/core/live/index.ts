export { getLiveStream, LiveUpdateStream, RECONNECT_DELAYS_MS, type LiveEvent, type LiveSnapshot, type LiveStatus } from "./live-stream";
