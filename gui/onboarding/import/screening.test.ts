// @vitest-environment node
import { describe, expect, it, vi } from "vitest";
import {
  finalizeBody,
  findingOf,
  formFromQuery,
  inboundHarness,
  lastPathPart,
  NOT_FINISHED,
  NO_REPORT,
  recommendationOf,
  recommendationText,
  roleSlug,
  runScreening,
  scanBody,
  screenView,
  VERDICTS,
  verdictHeading,
  verdictText,
  viewCheck,
  type ImportForm,
} from "./screening";

const form = (patch: Partial<ImportForm> = {}): ImportForm => ({
  sourcePath: " /work/sessions/qa/ ",
  sourceHarness: "Claude",
  intendedTitle: "QA Lead",
  roleSlug: "qa-lead",
  intendedRoleCode: "[IN]",
  ...patch,
});

describe("form", () => {
  it.each([
    ["QA Lead", "qa-lead"],
    ["  R&D -- Lead!! ", "r-d-lead"],
    ["Ärztin", "rztin"],
    ["!!!", "imported-agent"],
    ["", "imported-agent"],
  ])("slug of %j is %s", (title, slug) => {
    expect(roleSlug(title)).toBe(slug);
  });

  it("reads the address with its defaults and alternative names", () => {
    expect(formFromQuery(new URLSearchParams("path=/x&title=QA+Lead"))).toEqual({
      sourcePath: "/x",
      sourceHarness: "Claude",
      intendedTitle: "QA Lead",
      roleSlug: "qa-lead",
      intendedRoleCode: "[IN]",
    });
    expect(formFromQuery(new URLSearchParams("source_path=/y&harness=Cursor&role_slug=ops&role_code=[OP]"))).toEqual({
      sourcePath: "/y",
      sourceHarness: "Cursor",
      intendedTitle: "Imported Agent",
      roleSlug: "ops",
      intendedRoleCode: "[OP]",
    });
  });

  it("scans the trimmed path, 'unknown' for a blank harness, the slug of the title for a blank slug", () => {
    expect(scanBody(form({ sourceHarness: "  ", roleSlug: " " }))).toEqual({
      harness_session_id: "/work/sessions/qa/",
      source_harness: "unknown",
      assigned_role_slug: "qa-lead",
    });
  });
});

describe("runScreening", () => {
  const done = { status: "done", report: { import_id: "imp_1", checks: [] } };

  it("needs one status request and no wait when the first poll is done", async () => {
    const post = vi.fn(async (route: string, _body?: unknown) => (route === "doctor/scan" ? { analysis_id: "an_1" } : done));
    const sleep = vi.fn(async (_ms: number) => {});
    await expect(runScreening(form(), { post, sleep })).resolves.toEqual(done.report);
    expect(post.mock.calls.map((c) => c[0])).toEqual(["doctor/scan", "doctor/status"]);
    expect(post.mock.calls[1][1]).toEqual({ analysis_id: "an_1" });
    expect(sleep).not.toHaveBeenCalled();
  });

  it("gives up after 30 unfinished polls, waiting 250 ms before all but the first", async () => {
    const post = vi.fn(async (route: string, _body?: unknown) =>
      route === "doctor/scan" ? { analysis_id: "an_1" } : { status: "running" },
    );
    const sleep = vi.fn(async (_ms: number) => {});
    await expect(runScreening(form(), { post, sleep })).rejects.toThrow(NOT_FINISHED);
    expect(post.mock.calls.filter((c) => c[0] === "doctor/status")).toHaveLength(30);
    expect(sleep.mock.calls).toEqual(Array.from({ length: 29 }, () => [250]));
  });

  it.each([
    ["no report", { status: "done" }, NO_REPORT],
    ["a failed report", { status: "done", report: { status: "failed", error: "Session folder is empty" } }, "Session folder is empty"],
  ])("fails on %s", async (_why, reply, text) => {
    const post = async (route: string) => (route === "doctor/scan" ? { analysis_id: "a" } : reply);
    await expect(runScreening(form(), { post, sleep: async () => {} })).rejects.toThrow(text);
  });
});

describe("view of a report", () => {
  it.each([
    [{ name: "Behavior baseline", status: "pass", detail: "d" }, "behavior_baseline_ok", "pass"],
    [{ name: "Memory provenance", status: "fail", detail: "A Foreign signature on 3 entries" }, "foreign_signature", "fail"],
    [{ name: "Memory provenance", status: "pass", detail: "signed" }, "memory_provenance_ok", "pass"],
    [{ name: "Lane fit", status: "warning", detail: "Fits engineering better" }, "lane_mismatch", "warn"],
    [{ name: "Secrets", status: "fail", detail: "key in log" }, "compromised", "fail"],
    [{ name: "Secrets", status: "warning", detail: "" }, "behavior_baseline_ok", "warn"],
  ])("%j is %s", (check, finding, outcome) => {
    expect(findingOf(check)).toBe(finding);
    expect(viewCheck(check).outcome).toBe(outcome);
  });

  it("shows a lane check's detail without a metric, others their name and the detail as the metric", () => {
    expect(viewCheck({ name: "Lane fit", status: "warning", detail: "Fits engineering better" })).toEqual({
      finding: "lane_mismatch",
      outcome: "warn",
      detail: "Fits engineering better",
    });
    expect(viewCheck({ name: "Behavior baseline", status: "pass", detail: "Action mix normal" })).toEqual({
      finding: "behavior_baseline_ok",
      outcome: "pass",
      detail: "Behavior baseline.",
      metric: "Action mix normal",
    });
  });

  it.each([
    ["/work/sessions/qa-lead/", "qa-lead"],
    ["C:\\Users\\me\\session.json", "session.json"],
    ["plain", "plain"],
    ["", "imported session"],
    ["///", "imported session"],
  ])("session name %j is labelled %s", (name, part) => {
    expect(lastPathPart(name)).toBe(part);
  });

  it.each([
    ["cursor-agent", "Cursor"],
    ["OpenAI Codex", "Codex"],
    ["chatgpt desktop", "ChatGPT"],
    ["Gemini CLI", "Gemini"],
    ["deepseek", "DeepSeek"],
    ["grok", "Grok"],
    ["llama.cpp", "Llama"],
    ["n8n flow", "n8n"],
    ["ollama", "Llama"],
    ["something", "Claude"],
  ])("harness %s reads as %s", (text, harness) => {
    expect(inboundHarness(text)).toBe(harness);
  });

  it.each([
    ["clear", true, "approve"],
    ["block", false, "cancel"],
    ["review", true, "transfer_work"],
    ["review", false, "approve_with_warning"],
  ])("overall %s with lane mismatch %s recommends %s", (overall_status, lane_mismatch, rec) => {
    expect(recommendationOf({ overall_status, lane_mismatch })).toBe(rec);
  });

  it("builds the view from the report and the form", () => {
    const view = screenView(
      { source_harness: "Claude", source_session_name: "/work/sessions/qa-lead/", checks: [], overall_status: "clear" },
      form({ intendedTitle: "  ", roleSlug: "", intendedRoleCode: " " }),
    );
    expect(view).toEqual({
      inboundLabel: 'Claude session "qa-lead"',
      inboundHarness: "Claude",
      intendedRoleCode: "[IN]",
      intendedTitle: "imported-agent",
      checks: [],
      recommendation: "approve",
    });
    expect(recommendationText({ recommendation: "approve", intendedTitle: "QA Lead" })).toBe(
      "Bring the agent in as QA Lead. Behavior matches the role.",
    );
  });
});

describe("verdicts", () => {
  const view = {
    intendedTitle: "QA Lead",
    checks: [
      viewCheck({ name: "Behavior baseline", status: "pass", detail: "" }),
      viewCheck({ name: "Lane fit", status: "warning", detail: "Fits Engineering better." }),
    ],
  };

  it("word each choice and its confirmation", () => {
    expect(VERDICTS.map((v) => [v.label, v.confirm])).toEqual([
      ["Transfer work - hire fresh", "Confirm transfer"],
      ["Cancel", "Confirm cancellation"],
      ["Hire anyway (override)", "Confirm override"],
    ]);
    expect(verdictHeading("override")).toBe("override - audit will record");
    expect(verdictHeading("cancel")).toBe("confirmed");
    expect(verdictText("override", view)).toBe(
      "CEO overrode ZELK import warning. QA Lead will be brought in despite fits engineering better. ZELK will sign the decision.",
    );
    expect(verdictText("override", { ...view, checks: [] })).toContain("despite warnings. ZELK");
    expect(verdictText("transfer", view)).toBe(
      "QA Lead will be created fresh with the imported work product. ZELK will sign the decision.",
    );
  });

  it("files the report's import id, trimmed slug and path, blank ones left out", () => {
    const report = { import_id: "imp_9" };
    expect(finalizeBody(report, "transfer", form(), view)).toEqual({
      analysis_id: "imp_9",
      verdict: "transfer",
      role_slug: "qa-lead",
      source_path: "/work/sessions/qa/",
      role_name: "QA Lead",
    });
    expect(finalizeBody(report, "cancel", form({ roleSlug: " ", sourcePath: "" }), view)).toEqual({
      analysis_id: "imp_9",
      verdict: "cancel",
      role_name: "QA Lead",
    });
  });
});
