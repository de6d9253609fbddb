// @vitest-environment node
import { describe, expect, it } from "vitest";
import { adviseOnConstitution, ADVISOR_RULES, askAdvisor } from "./advisor";
import { authorizeAmendment, buildSectionUpdate, proposeNumber, proposeSwitch, withRecord } from "./amendments";
import {
  amendmentHistoryFrom,
  complianceBadge,
  complianceSummaryFrom,
  constitutionMetaFrom,
  constitutionRulesFrom,
  formatMinutesAgo,
  shortenHash,
  signerLabel,
} from "./derive";
import { DEFAULT_RULES, type StewardConstitution } from "./records";
import { RULE_DEFINITIONS } from "./rule-definitions";
import { ADVISOR_TEXTS } from "./texts";

const RAW: StewardConstitution = {
  version: 3,
  hash: "abc123",
  previous_hash: "0xfff",
  signed_by: "ULVEK",
  signed_at: "2026-02-01T09:00:00Z",
  quorvant: { created_at: "2026-01-29T10:00:00Z" },
  communication: {
    max_rounds_per_conversation: 25,
    max_concurrent_conversations_per_agent: 3,
    allow_cross_department_direct: false,
    permitted: ["x"],
  },
  escalation: {
    loop_threshold_rounds: 5,
    auto_escalate_on_loop: true,
    auto_escalate_on_authority_breach: true,
    escalation_timeout_seconds: 300,
  },
  operational: { stale_conversation_timeout_seconds: 1800, require_outcome_on_close: true, max_open_conversations_per_quorvant: 20 },
};

describe("the rule table", () => {
  it("holds twelve tunable rules, ten of them kept by the steward", () => {
    expect(RULE_DEFINITIONS).toHaveLength(12);
    expect(RULE_DEFINITIONS.filter((s) => s.daemon)).toHaveLength(10);
    expect(ADVISOR_RULES).toHaveLength(9);
  });
});

describe("derivations", () => {
  it("meta: prefixes, signer, created date and amendments", () => {
    expect(constitutionMetaFrom(RAW)).toEqual({
      version: 3,
      hash: "0xabc123",
      previousHash: "0xfff",
      signedBy: "ZELK",
      signedAt: "2026-02-01T09:00:00Z",
      createdAt: "2026-01-29T10:00:00Z",
      amendments: 2,
    });
    expect(constitutionMetaFrom({})).toMatchObject({ version: 0, hash: "", signedBy: "not loaded", createdAt: "", amendments: 0 });
  });

  it.each([
    ["", "not loaded"],
    [undefined, "not loaded"],
    ["ulvek", "ZELK"],
    ["UlVeK", "ZELK"],
    ["Alex", "Alex"],
  ])("signer %j reads %j", (signer, label) => {
    expect(signerLabel(signer)).toBe(label);
  });

  it("rules: the steward's members over the defaults, a missing or mistyped member keeps its default", () => {
    const rules = constitutionRulesFrom({
      communication: { max_rounds_per_conversation: 40, allow_cross_department_direct: "yes" },
      operational: { stale_conversation_timeout_seconds: 600 },
    });
    expect(rules).toEqual({ ...DEFAULT_RULES, maxRoundsPerConversation: 40, staleConversationTimeout: 600 });
    expect(constitutionRulesFrom({})).toEqual(DEFAULT_RULES);
  });

  it("history: highest version first, the current one signed, the rest in the chain", () => {
    const history = amendmentHistoryFrom([
      { version: 1, signed_at: "a", signed_by: "ulvek", hash: "h1" },
      { version: 3, signed_at: "c", signed_by: "Alex", hash: "0xh3" },
      { version: 2, signed_at: "b", signed_by: "", hash: "h2" },
    ]);
    expect(history).toEqual([
      { version: 3, at: "c", change: "Current constitution signed", by: "Alex", hash: "0xh3" },
      { version: 2, at: "b", change: "Constitution v2 in hash chain", by: "not loaded", hash: "0xh2" },
      { version: 1, at: "a", change: "Constitution v1 in hash chain", by: "ZELK", hash: "0xh1" },
    ]);
  });

  it.each([
    ["all clear", {}, 100, [], "compliant"],
    ["one stale conversation", { stale_conversations: ["c1"] }, 66.7, ["Conversation c1 is stale."], "1 warning"],
    [
      "two kinds of problems",
      { stale_conversations: ["c1"], unresolved_escalations: ["c2"] },
      33.3,
      ["Conversation c1 is stale.", "Conversation c2 has an unresolved escalation."],
      "2 warnings",
    ],
    [
      "all three checks failing",
      { stale_conversations: ["c1", "c3"], unresolved_escalations: ["c2"], overloaded_agents: ["Theo"] },
      0,
      [
        "Conversation c1 is stale.",
        "Conversation c3 is stale.",
        "Conversation c2 has an unresolved escalation.",
        "Agent Theo is over the concurrent conversation limit.",
      ],
      "4 warnings",
    ],
  ])("compliance with %s", (_why, report, passRate, warnings, badge) => {
    const summary = complianceSummaryFrom(report);
    expect(summary).toMatchObject({ passRate, warnings, violations: [], totalChecks: 3 });
    expect(complianceBadge(summary)).toBe(badge);
  });

  it.each([
    [undefined, ""],
    ["1234567890abcdef", "1234567890abcdef"],
    ["0x1234567890abcdef", "0x123456…abcdef"],
  ])("shortenHash(%j)", (hash, short) => {
    expect(shortenHash(hash)).toBe(short);
  });

  const NOW = Date.parse("2026-02-01T10:00:00Z");
  it.each([
    ["", "not loaded"],
    ["yesterday-ish", "not loaded"],
    ["2026-02-01T09:59:31Z", "0m ago"],
    ["2026-02-01T10:05:00Z", "0m ago"],
    ["2026-02-01T09:01:00Z", "59m ago"],
    ["2026-02-01T09:00:00Z", "1h ago"],
    ["2026-01-31T10:00:01Z", "23h ago"],
    ["2026-01-30T10:00:00Z", "2d ago"],
  ])("formatMinutesAgo(%j)", (time, text) => {
    expect(formatMinutesAgo(time, NOW)).toBe(text);
  });
});

describe("proposing an amendment", () => {
  const rules = constitutionRulesFrom(RAW);

  it.each(["0", "-4", "abc", "", "  ", "2.5", "1e400", "25"])("number field: %j restores the old value and proposes nothing", (typed) => {
    expect(proposeNumber(rules, "maxRoundsPerConversation", typed)).toBeNull();
  });

  it("a whole number above 0 that differs proposes the change", () => {
    expect(proposeNumber(rules, "maxRoundsPerConversation", " 30 ")).toEqual({
      field: "maxRoundsPerConversation",
      oldValue: 25,
      newValue: 30,
      description: "Changed max conversation rounds from 25 to 30",
    });
  });

  it("the stale timeout is entered in minutes and kept in seconds, exactly", () => {
    expect(proposeNumber(rules, "staleConversationTimeout", "45")).toEqual({
      field: "staleConversationTimeout",
      oldValue: 1800,
      newValue: 2700,
      description: "Changed stale conversation timeout from 30 to 45 minutes",
    });
    expect(proposeNumber(rules, "staleConversationTimeout", "30")).toBeNull();
  });

  it.each([
    ["allowCrossDepartmentDirect", false, true, "Enabled cross-department direct messaging"],
    ["autoEscalateOnLoop", true, false, "Disabled auto-escalation on conversation loops"],
    ["memoryInheritance", true, false, "Disabled memory inheritance on agent swap"],
  ] as const)("switch %s flips %s to %s", (field, oldValue, newValue, description) => {
    expect(proposeSwitch(rules, field)).toEqual({ field, oldValue, newValue, description });
  });
});

describe("the section update", () => {
  it("25 → 30 rounds sends exactly the one communication member, its other members unchanged", () => {
    expect(buildSectionUpdate(RAW, "maxRoundsPerConversation", 30)).toEqual({
      communication: {
        max_rounds_per_conversation: 30,
        max_concurrent_conversations_per_agent: 3,
        allow_cross_department_direct: false,
        permitted: ["x"],
      },
    });
  });

  it("30 → 45 minutes sends 2700 seconds in the operational section", () => {
    const pending = proposeNumber(constitutionRulesFrom(RAW), "staleConversationTimeout", "45")!;
    expect(buildSectionUpdate(RAW, pending.field, pending.newValue)).toEqual({
      operational: { stale_conversation_timeout_seconds: 2700, require_outcome_on_close: true, max_open_conversations_per_quorvant: 20 },
    });
  });

  it("a switch goes as a boolean; a missing section starts empty; page-only settings have no body", () => {
    expect(buildSectionUpdate({}, "autoEscalateOnLoop", false)).toEqual({ escalation: { auto_escalate_on_loop: false } });
    expect(buildSectionUpdate(RAW, "taskRetentionDays", 30)).toBeNull();
    expect(buildSectionUpdate(RAW, "memoryInheritance", false)).toBeNull();
  });
});

describe("authorizing", () => {
  const amendment = proposeNumber(constitutionRulesFrom(RAW), "maxRoundsPerConversation", "30")!;
  const signed: StewardConstitution = { ...RAW, version: 4, hash: "beef", signed_at: "2026-02-01T10:00:00Z" };

  function poster(answer: () => Promise<unknown>) {
    const sent: unknown[] = [];
    return { sent, post: (route: string, body: unknown) => (sent.push([route, body]), answer()) };
  }

  it("a signed reply becomes the constitution, with a record by the owner", async () => {
    const p = poster(async () => signed);
    const outcome = await authorizeAmendment({ raw: RAW, amendment, ownerName: "  ", post: p.post });
    expect(p.sent).toEqual([["steward/constitution/update", buildSectionUpdate(RAW, "maxRoundsPerConversation", 30)]]);
    expect(outcome).toEqual({
      kind: "signed",
      constitution: signed,
      record: {
        version: 4,
        at: "2026-02-01T10:00:00Z",
        change: "Changed max conversation rounds from 25 to 30",
        by: "CEO",
        hash: "0xbeef",
      },
      text: 'Amendment authorized. The constitution is now v4. "Changed max conversation rounds from 25 to 30" is in effect and has been signed by ZELK.',
    });
  });

  const signedReply = async (): Promise<unknown> => signed;
  it.each([
    ["no live constitution", null, "maxRoundsPerConversation", signedReply, ADVISOR_TEXTS.notLoaded, 0],
    ["task retention", RAW, "taskRetentionDays", signedReply, ADVISOR_TEXTS.noWritePath, 0],
    [
      "a refused update",
      RAW,
      "maxRoundsPerConversation",
      async (): Promise<unknown> => Promise.reject(new Error("nope")),
      ADVISOR_TEXTS.failed,
      1,
    ],
    ["an empty reply", RAW, "maxRoundsPerConversation", async (): Promise<unknown> => undefined, ADVISOR_TEXTS.failed, 1],
  ] as const)("%s: dropped with its message", async (_why, raw, field, answer, text, sends) => {
    const p = poster(answer);
    const outcome = await authorizeAmendment({ raw, amendment: { ...amendment, field }, ownerName: "Alex", post: p.post });
    expect(outcome).toEqual({ kind: "dropped", text });
    expect(p.sent).toHaveLength(sends);
  });

  it("a new record goes on top and replaces one of the same version", () => {
    const old = amendmentHistoryFrom([{ version: 4 }, { version: 3 }]);
    const record = { version: 4, at: "x", change: "mine", by: "Alex", hash: "0x1" };
    expect(withRecord(old, record).map((r) => [r.version, r.change])).toEqual([
      [4, "mine"],
      [3, "Constitution v3 in hash chain"],
    ]);
  });
});

describe("the advisor", () => {
  const off = DEFAULT_RULES;
  const on = { ...DEFAULT_RULES, allowCrossDepartmentDirect: true };

  it.each([
    ["how can agents talk directly across departments?", 1],
    ["Can I add a lane for a new researcher?", 4],
    ["agents are stuck", 2],
    ["what is the idle timeout", 3],
    ["swap", 5],
    ["too many chats", 6],
    ["explain this", 7],
    ["new category please", 8],
    ["is Diego in compliance", 9],
  ])("%j answers with rule %i", (question, rule) => {
    expect(adviseOnConstitution(question, off).text).toBe(ADVISOR_RULES[rule - 1].answer(off).text);
  });

  it("rule 1 proposes the opposite of the current value and says which way", () => {
    const enable = askAdvisor("  Cross-department messages? ", off, 5);
    expect(enable.owner).toEqual({ id: "owner_5", from: "owner", text: "Cross-department messages?" });
    expect(enable.reply.text).toMatch(/Want me to enable it\?$/);
    expect(enable.pending).toEqual({
      field: "allowCrossDepartmentDirect",
      oldValue: false,
      newValue: true,
      description: "Enable cross-department direct messaging",
    });
    const disable = askAdvisor("direct messaging", on, 6);
    expect(disable.reply.text).toMatch(/Want me to turn it off\?$/);
    expect(disable.reply.amendment).toEqual({
      field: "allowCrossDepartmentDirect",
      description: "Disable cross-department direct messaging",
    });
    expect(disable.pending).toMatchObject({ oldValue: true, newValue: false });
  });

  it("rule 5 speaks of turning memory inheritance off only while it is on", () => {
    expect(adviseOnConstitution("memory", off).text).toContain("If you turn it off");
    const offText = adviseOnConstitution("memory", { ...off, memoryInheritance: false }).text;
    expect(offText).toContain("It is off right now");
    expect(offText).not.toContain("If you turn it off");
  });

  it("no match quotes the first 60 characters; the question is never a pattern", () => {
    const long = "z".repeat(61);
    expect(adviseOnConstitution(long, off).text).toContain(`"${"z".repeat(60)}..."`);
    expect(adviseOnConstitution("(((", off).text).toContain(`about "(((".`);
    expect(adviseOnConstitution("[a-z]*", off).text).toContain(`about "[a-z]*".`);
    expect(askAdvisor("zzz", off, 1).pending).toBeUndefined();
  });
});
