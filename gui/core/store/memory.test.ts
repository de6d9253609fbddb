import { afterEach, describe, expect, it } from "vitest";
import { rejection } from "../../test/fake-desktop.mjs";
import { startStore, type StoreHarness } from "../../test/store-harness";
import { loadJdHistory, loadSkillAssignments } from "./loaders";
import { excerptRule, joinMemory, loadMemory, titleRule, type MemorySources } from "./memory";
import { resolveRoleSlug } from "./role-slugs";

let h: StoreHarness;
afterEach(() => h.done());

const roles = [
  { role_slug: "chief-of-staff", title: "Chief of Staff" },
  { role_slug: "designer", title: "Designer" },
];
const signed = (extra: object) => ({ action: "canon.written", actor: "ag_ada", signature: "abc", ...extra });

describe("loadMemory", () => {
  it("shows only signed entries, matches journals within 10 s once, newest first", async () => {
    h = startStore({
      "audit/query": [
        signed({ timestamp: "2026-02-01T09:00:00Z", detail: { kind: "canon", entry_id: "c1" } }),
        signed({ timestamp: "2026-02-01T09:00:00Z", detail: { kind: "canon", entry_id: "c2" }, signature: "" }),
        signed({ timestamp: "2026-02-01T08:00:05Z", detail: { kind: "journal", role_slug: "chief-of-staff" }, signature: "0xj1" }),
        signed({ timestamp: "2026-02-01T07:00:12Z", detail: { kind: "journal", role_slug: "chief-of-staff" } }),
        signed({ timestamp: "2026-02-01T06:00:00Z", detail: { kind: "shared", entry_id: "s1" } }),
      ],
      canon: (body) =>
        (body as { role_slug: string }).role_slug === "chief-of-staff"
          ? [
              {
                id: "c1",
                status: "active",
                type: "policy",
                content: "Ship weekly. Always with receipts.",
                created_at: "2026-02-01T09:00:00Z",
              },
              { id: "c2", status: "active", content: "unsigned" },
              { id: "c3", status: "retired", content: "gone" },
            ]
          : rejection("canon down"),
      "canon/journal": (body) =>
        (body as { role_slug: string }).role_slug === "chief-of-staff"
          ? [
              {
                role_slug: "chief-of-staff",
                agent_id: "ag_ada",
                timestamp: "2026-02-01T08:00:00Z",
                summary: "Inherited the launch from Bo",
                decisions_made: ["EU first", "No ads"],
                open_questions: ["Budget?"],
              },
              { role_slug: "chief-of-staff", agent_id: "ag_ada", timestamp: "2026-02-01T08:00:01Z", summary: "Second entry, same record" },
              { role_slug: "chief-of-staff", agent_id: "ag_ada", timestamp: "2026-02-01T07:00:00Z", summary: "Twelve seconds away" },
            ]
          : [],
      "canon/shared": [
        {
          id: "s1",
          status: "active",
          topic: "Brand voice",
          content: "Warm  and\nplain",
          contributed_by: ["unknown", "designer"],
          updated_at: "2026-02-01T06:30:00Z",
        },
        { id: "s2", status: "active", topic: "Unsigned", contributed_by: ["designer"] },
      ],
    });
    const memory = await loadMemory(roles);
    expect(memory).toEqual([
      {
        id: "c1",
        roleCode: "[COS]",
        kind: "canon",
        title: "Ship weekly",
        excerpt: "Ship weekly. Always with receipts.",
        writtenAt: "2026-02-01T09:00:00Z",
        inherited: false,
        signature: "0xabc",
      },
      {
        id: "chief-of-staff_2026-02-01T08:00:00Z",
        roleCode: "[COS]",
        kind: "handoff",
        title: "Inherited the launch from Bo",
        excerpt: "Inherited the launch from Bo Decisions: EU first; No ads Open: Budget?",
        writtenAt: "2026-02-01T08:00:00Z",
        inherited: true,
        signature: "0xj1",
      },
      {
        id: "s1",
        roleCode: "[D02]",
        kind: "shared",
        title: "Brand voice",
        excerpt: "Warm and plain",
        writtenAt: "2026-02-01T06:30:00Z",
        inherited: false,
        signature: "0xabc",
      },
    ]);
  });

  it("title and excerpt rules", () => {
    expect(titleRule("  ", "Journal entry")).toBe("Journal entry");
    expect(titleRule("x".repeat(80), "f")).toBe(`${"x".repeat(69)}...`);
    expect(titleRule("First line\nsecond", "f")).toBe("First line");
    expect(excerptRule("y".repeat(200))).toBe(`${"y".repeat(177)}...`);
    expect(excerptRule(" \n ")).toBeUndefined();
  });
});

describe("per-role loaders and slugs", () => {
  it("JD history per code, newest version first; a failed role gives [] with a warning", async () => {
    h = startStore({
      roles,
      jd: (body) =>
        (body as { role_slug: string }).role_slug === "designer"
          ? rejection("x")
          : { versions: [], active: { version: 4, isActive: true } },
      "skills/assigned": (body) =>
        (body as { role_slug: string }).role_slug === "designer"
          ? [{ skillId: "s2", roleCode: "[D02]" }]
          : [{ skillId: "s1", roleCode: "[COS]" }],
    });
    expect(await loadJdHistory()).toEqual({ "[COS]": [{ version: 4, isActive: true, roleCode: "[COS]" }], "[D02]": [] });
    expect(h.warnings).toEqual(["[control-room] jd/get failed"]);
    expect(await loadSkillAssignments()).toEqual([
      { skillId: "s1", roleCode: "[COS]" },
      { skillId: "s2", roleCode: "[D02]" },
    ]);
  });

  it("every role whose read fails is warned about, each time", async () => {
    h = startStore({ roles, jd: rejection("Unknown route: jd"), "skills/assigned": rejection("Unknown route: skills/assigned") });
    expect(await loadJdHistory()).toEqual({ "[COS]": [], "[D02]": [] });
    expect(await loadSkillAssignments()).toEqual([]);
    expect(h.warnings).toEqual([
      "[control-room] jd/get failed",
      "[control-room] jd/get failed",
      "[control-room] skills/assigned failed",
      "[control-room] skills/assigned failed",
    ]);
    expect(await loadJdHistory()).toEqual({ "[COS]": [], "[D02]": [] });
    expect(h.warnings).toHaveLength(6);
  });

  it("resolveRoleSlug: cached after a loader, looked up, or made from the code", async () => {
    h = startStore({
      roles: [
        { role_slug: "sales-lead", title: "Sales" },
        { role_slug: "eng-lead", title: "Eng" },
      ],
    });
    expect(await resolveRoleSlug("[LEAD]")).toBe("sales-lead");
    expect(await resolveRoleSlug("[C++]")).toBe("_c___");
    h.bridge.setRoute("roles", rejection("down"));
    expect(await resolveRoleSlug("[COS]")).toBe("_cos_");
    expect(await resolveRoleSlug("[LEAD]")).toBe("sales-lead");
    expect(h.warnings).toEqual(["[control-room] roles lookup failed"]);
  });
});

describe("joinMemory", () => {
  const record = (extra: object) => ({ action: "canon.written", actor: "ag_a", signature: "s", ...extra });
  const roles = [
    { slug: "lead", code: "[L]" },
    { slug: "writer", code: "[W]" },
  ];
  const base: MemorySources = {
    roles,
    audit: [
      record({ detail: { kind: "canon", entry_id: "c1" } }),
      record({ timestamp: "2026-02-01T08:00:04Z", detail: { kind: "journal", role_slug: "lead" }, signature: "j1" }),
      record({ detail: { kind: "shared", entry_id: "s1" } }),
    ],
    perRole: [
      { canon: [{ id: "c1", status: "active", content: "Rule one", created_at: "2026-02-01T09:00:00Z" }], journal: [] },
      { canon: [], journal: [] },
    ],
    shared: [],
  };
  const journal = (timestamp: string, summary = "Wrote") => ({ role_slug: "lead", agent_id: "ag_a", timestamp, summary });

  // Each row: what the sources hold beside the base, and the ids (with kinds) joined, newest first.
  it.each<[string, Partial<MemorySources>, string[]]>([
    ["a signed active canon entry is shown", {}, ["canon:c1"]],
    ["a retired canon entry is not", { perRole: [{ canon: [{ id: "c1", status: "retired" }], journal: [] }, base.perRole[1]] }, []],
    [
      "a journal within 10 s of its record is shown, a handoff by its words",
      {
        perRole: [{ canon: [], journal: [journal("2026-02-01T08:00:00Z", "Handoff from Bo")] }, base.perRole[1]],
      },
      ["handoff:lead_2026-02-01T08:00:00Z"],
    ],
    ["a journal 11 s away is not", { perRole: [{ canon: [], journal: [journal("2026-02-01T07:59:53Z")] }, base.perRole[1]] }, []],
    [
      "one record vouches for one journal",
      {
        perRole: [{ canon: [], journal: [journal("2026-02-01T08:00:00Z"), journal("2026-02-01T08:00:01Z")] }, base.perRole[1]],
      },
      ["journal:lead_2026-02-01T08:00:00Z"],
    ],
    [
      "a journal's record is its own role's and agent's",
      {
        perRole: [
          { canon: [], journal: [{ ...journal("2026-02-01T08:00:00Z"), agent_id: "ag_b" }] },
          { canon: [], journal: [{ ...journal("2026-02-01T08:00:01Z"), role_slug: "writer" }] },
        ],
      },
      [],
    ],
    [
      "of two records in reach the nearest vouches, and the other is left for the next journal",
      {
        audit: [
          ...base.audit,
          record({ timestamp: "2026-02-01T08:00:09Z", detail: { kind: "journal", role_slug: "lead" }, signature: "j2" }),
        ],
        perRole: [
          { canon: [], journal: [journal("2026-02-01T08:00:08Z", "Late"), journal("2026-02-01T07:59:56Z", "Early")] },
          base.perRole[1],
        ],
      },
      ["journal:lead_2026-02-01T08:00:08Z", "journal:lead_2026-02-01T07:59:56Z"],
    ],
    [
      "shared canon needs a signed record and a known contributor",
      {
        shared: [
          { id: "s1", status: "active", topic: "Voice", contributed_by: ["nobody", "writer"], updated_at: "2026-02-01T10:00:00Z" },
          { id: "s2", status: "active", topic: "Unsigned", contributed_by: ["writer"] },
          { id: "s1", status: "active", topic: "Stranger", contributed_by: ["nobody"] },
        ],
      },
      ["shared:s1", "canon:c1"],
    ],
    ["only the roles answered so far are joined", { perRole: [] }, []],
  ])("%s", (_why, extra, expected) => {
    expect(joinMemory({ ...base, ...extra }).map((e) => `${e.kind}:${e.id}`)).toEqual(expected);
  });
});
