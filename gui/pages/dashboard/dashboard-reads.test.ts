// @vitest-environment node
import { describe, expect, it, vi } from "vitest";
import { runDriftPoll, runUsagePoll } from "./dashboard-reads";

describe("the dashboard's reads", () => {
  it("maps roles to agents and reads each agent's records, failures giving []", async () => {
    const fetchRoute = vi.fn(async (route: string, options?: { body?: string }) => {
      if (route === "roles")
        return [
          { role_slug: "chief-of-staff", title: "Chief of Staff", current_agent_id: "ag1" },
          { role_slug: "growth-marketing-lead", title: "Growth Lead", current_agent_id: "ag2" },
          { role_slug: "research", title: "Researcher" },
        ];
      if (route === "drift/sweep") throw new Error("down");
      const { agent_id } = JSON.parse(options?.body ?? "{}");
      if (route === "drift/history") return agent_id === "ag1" ? [{ timestamp: 1, score: 0.1 }] : { not: "a list" };
      if (route === "receipt/history") throw new Error("nope");
      return null;
    });
    const result = await runDriftPoll(fetchRoute);
    expect(result).toEqual({
      agentIdByRoleCode: { "[COS]": "ag1", "[LEAD]": "ag2" },
      sweepEntries: [],
      driftRecordsByAgent: { ag1: { history: [{ timestamp: 1, score: 0.1 }], receipts: [] }, ag2: { history: [], receipts: [] } },
    });
    expect(fetchRoute).toHaveBeenCalledTimes(6);
    expect(fetchRoute.mock.calls.filter(([r]) => r === "drift/history").map(([, o]) => o)).toEqual([
      { method: "POST", body: '{"agent_id":"ag1"}' },
      { method: "POST", body: '{"agent_id":"ag2"}' },
    ]);
    expect(await runUsagePoll(async () => Promise.reject(new Error("x")))).toBeNull();
    expect(await runUsagePoll(async () => ({ by_purpose: {} }))).toEqual({ by_purpose: {} });
  });
});
