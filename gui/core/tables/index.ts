export type * from "./types";
export * from "./drift";
export * from "./health";
export * from "./metrics";
export * from "./feeds";
export * from "./tasks";
export * from "./team-health";
export { renderLaneIcon } from "./lane-icons";
export { SERVICE_ICONS, type ServiceIcon } from "./service-icons";
