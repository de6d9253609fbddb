// The Channel page's filters, in display order (the rules are the store's `filterChannel`).

import type { ChannelFilter } from "../../core/store/selectors";

export interface ChannelFilterEntry {
  id: ChannelFilter;
  label: string;
}

export const CHANNEL_FILTERS: readonly ChannelFilterEntry[] = [
  { id: "decisions", label: "Decisions" },
  { id: "all", label: "All" },
  { id: "drift", label: "Drift" },
  { id: "memory", label: "Memory" },
  { id: "headcount", label: "Headcount" },
  { id: "approvals", label: "Approvals" },
];

export const FIRST_CHANNEL_FILTER: ChannelFilter = "decisions";
