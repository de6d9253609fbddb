export { buildOperatingModel } from "./model";
export { narrateEvent, PROTOCOL_EVENT_KINDS } from "./narrate";
export * from "./text";
export type * from "./types";
export { emptyOperatingModel } from "./types";
export type * from "../api/protocol";
