// @vitest-environment node
import { describe, expect, it } from "vitest";
import type { MemoryEntry, Persona } from "../../../../core/store/records";
import { HELP_ITEMS, helpItems } from "./help-items";
import { groupMemory, memoryLine } from "./memory-values";
import { buildOrgChart } from "./org-chart";
import { receiptBadge, vaultSummary } from "./vault-values";

describe("the vault's summary and badges", () => {
  it.each([
    [[], "0 deliverables"],
    [[{ time: "3m ago" }], "1 deliverable · last updated 3m ago"],
    // The first listed entry, not the newest.
    [[{ time: "2h ago" }, { time: "1m ago" }], "2 deliverables · last updated 2h ago"],
  ])("%j → %s", (list, summary) => {
    expect(vaultSummary(list)).toBe(summary);
  });

  it.each([
    [undefined, "Approved", "primary"],
    [{}, "Approved", "primary"],
    [{ status: "verified" }, "verified", "primary"],
    [{ status: "partial" }, "partial", "amber"],
    [{ status: "failed" }, "failed", "destructive"],
  ])("receipt %j → %s", (receipt, label, tone) => {
    expect(receiptBadge(receipt)).toEqual({ label, tone });
  });
});

describe("project memory", () => {
  const entry = (id: string, roleCode: string | undefined, extra: Partial<MemoryEntry> = {}): MemoryEntry => ({
    id,
    roleCode,
    kind: "canon",
    title: id,
    inherited: false,
    signature: "0xab",
    ...extra,
  });

  it("groups by role code in order of first appearance, keeping list order inside", () => {
    const groups = groupMemory([entry("a", "[CTO]"), entry("b", "[COS]"), entry("c", "[CTO]"), entry("d", undefined)]);
    expect(groups.map((g) => [g.roleCode, g.entries.map((e) => e.id)])).toEqual([
      ["[CTO]", ["a", "c"]],
      ["[COS]", ["b"]],
      ["", ["d"]],
    ]);
  });

  it.each([
    [entry("a", "[CTO]", { writtenAt: "2026-02-01T09:00:00Z" }), "canon · Feb 1 · sig 0xab"],
    [
      entry("a", "[CTO]", { kind: "handoff", inherited: true, writtenAt: "2026-03-14T09:00:00Z" }),
      "handoff · inherited · Mar 14 · sig 0xab",
    ],
    [entry("a", "[CTO]", { writtenAt: "not a date" }), "canon · sig 0xab"],
  ])("line of %j", (e, line) => {
    expect(memoryLine(e, "en-US")).toBe(line);
  });
});

describe("the org chart", () => {
  const persona = (roleCode: string, reportsTo?: string): Persona => ({ roleCode, name: roleCode, reportsTo });

  it("draws the roots in persona order with their direct reports, and no third level", () => {
    const chart = buildOrgChart([
      persona("[COS]"),
      persona("[CTO]", "[COS]"),
      persona("[DEV]", "[CTO]"),
      persona("[OPS]"),
      persona("[ORPHAN]", "[GONE]"),
      persona("[QA]", "[COS]"),
    ]);
    expect(chart.map((c) => [c.head.roleCode, c.reports.map((r) => r.roleCode)])).toEqual([
      ["[COS]", ["[CTO]", "[QA]"]],
      ["[OPS]", []],
    ]);
  });
});

describe("the help list", () => {
  it("holds twenty entries and puts the owner's label into the org chart's", () => {
    expect(HELP_ITEMS).toHaveLength(20);
    expect(HELP_ITEMS[0].title).toBe("Home");
    expect(HELP_ITEMS[19].title).toBe("Prompt Bar");
    const items = helpItems("Dana $& co");
    expect(items.find((i) => i.title === "Org Chart")?.desc).toBe(
      "Dana $& co at top, managers below, reports underneath. Printable with your project name.",
    );
  });
});
