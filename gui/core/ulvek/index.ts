// The trust layer's display pieces, shared by the agent panel's drift panel and the trust centre's panels.

export { CATEGORY_LEGEND, ULVEK_CATEGORY_COLORS, type CategoryColors, type ObservationCategory, type ObservationInput } from "./display";
export { CategoryLegend } from "./category-legend";
export { CauseList } from "./cause-list";
export { ObservationTable } from "./observation-table";
