// @vitest-environment node
import { describe, expect, it } from "vitest";
import { findScrollTarget, groupElementId, INTEGRATION_GROUPS } from "./integration-groups";
import { REMOTE_PLATFORMS } from "./remote-platforms";

describe("the integrations catalogue", () => {
  it("holds fifteen groups with their items and a description for each", () => {
    expect(INTEGRATION_GROUPS).toHaveLength(15);
    expect(INTEGRATION_GROUPS.map((g) => g.items.length)).toEqual([3, 4, 5, 2, 3, 4, 3, 2, 3, 2, 2, 5, 3, 2, 1]);
    for (const item of INTEGRATION_GROUPS.flatMap((g) => g.items)) expect(item.desc.length).toBeGreaterThan(20);
  });

  it.each([
    ["Book & Schedule", "int-book-&-schedule"],
    ["Manage Your Team From Anywhere", "int-manage-your-team-from-anywhere"],
    ["AI  &\tCreative Tools", "int-ai-&-creative-tools"],
  ])("%s has the element id %s", (label, id) => {
    expect(groupElementId(label)).toBe(id);
  });

  it.each([
    ["Sell Online", "Sell Online", undefined],
    ["Slack", "Manage Your Team From Anywhere", "Slack"],
    ["Custom MCP Server", "Connect Any Tool", "Custom MCP Server"],
  ])("scrollTo %s points at %s", (scrollTo, group, item) => {
    expect(findScrollTarget(scrollTo)).toEqual({ group: INTEGRATION_GROUPS.find((g) => g.label === group), item });
  });

  it.each([undefined, "", "Nowhere", "slack"])("scrollTo %j points at nothing", (scrollTo) => {
    expect(findScrollTarget(scrollTo)).toBeUndefined();
  });
});

describe("the remote platforms", () => {
  it("holds four platforms, only Telegram connected, with their features", () => {
    expect(REMOTE_PLATFORMS.map((p) => [p.name, p.connected, p.features.length])).toEqual([
      ["Telegram", true, 8],
      ["Slack", false, 6],
      ["Discord", false, 5],
      ["WhatsApp", false, 6],
    ]);
  });
});
