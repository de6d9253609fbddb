// What the tests of the governance views mounted in the dashboard's centre share: the sample
// team with its trust readings, and a stand-in for the agent panel that shows whom it opened.

import sample from "../e2e/fixtures/sample-team.json";
import trust from "../e2e/fixtures/trust.json";
import type { PanelTable, PanelViewProps } from "../core/ui";
import type { RouteAnswer } from "./fake-desktop.mjs";

/** The sample team's routes with its trust readings, and `overrides` over both. */
export function trustedTeamRoutes(overrides: Record<string, RouteAnswer> = {}): Record<string, RouteAnswer> {
  return { ...(sample as unknown as Record<string, RouteAnswer>), ...(trust as unknown as Record<string, RouteAnswer>), ...overrides };
}

function AgentProbe({ panel }: PanelViewProps) {
  return <div data-testid="agent-probe">{panel.roleCode}</div>;
}

/** `panels` with the agent panel replaced by a probe (test id `agent-probe`) that shows the role code it was opened for. */
export function withAgentProbe(panels: PanelTable): PanelTable {
  return { ...panels, agent: AgentProbe };
}
