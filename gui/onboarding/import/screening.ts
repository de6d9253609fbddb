// Screening an existing agent session before it joins: the form taken from the address, the
// health check the daemon runs and is polled for, the view of its report with ZELK's
// recommendation, and the owner's filed verdict.

import { listOf, shape, text } from "../../core/read-shape";

export interface ImportForm {
  sourcePath: string;
  sourceHarness: string;
  intendedTitle: string;
  roleSlug: string;
  intendedRoleCode: string;
}

export interface HealthCheck {
  name?: string;
  status?: string;
  detail?: string;
}

export interface HealthReport {
  status?: string;
  error?: string;
  import_id?: string;
  source_harness?: string;
  source_session_name?: string;
  checks?: HealthCheck[];
  overall_status?: string;
  lane_mismatch?: unknown;
}

const readHealthReport = shape<HealthReport>({
  status: text,
  error: text,
  import_id: text,
  source_harness: text,
  source_session_name: text,
  checks: listOf(shape<HealthCheck>({ name: text, status: text, detail: text })),
  overall_status: text,
  lane_mismatch: (value) => value,
});

export type Finding = "behavior_baseline_ok" | "foreign_signature" | "memory_provenance_ok" | "lane_mismatch" | "compromised";
export type Recommendation = "approve" | "approve_with_warning" | "transfer_work" | "cancel";
export type Verdict = "transfer" | "cancel" | "override";

export interface ViewCheck {
  finding: Finding;
  outcome: string;
  detail: string;
  metric?: string;
}

export interface ScreenView {
  inboundLabel: string;
  inboundHarness: string;
  intendedRoleCode: string;
  intendedTitle: string;
  checks: ViewCheck[];
  recommendation: Recommendation;
}

export const POLL_LIMIT = 30;
export const POLL_WAIT_MS = 250;
export const FILED_REDIRECT_MS = 900;
export const NO_REPORT = "Health check finished without a report.";
export const NOT_FINISHED = "Health check did not finish. Try again.";

/** The title lower-cased, runs of other characters than a-z and 0-9 as "-", no "-" at the ends. */
export function roleSlug(title: string): string {
  const slug = title
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, "-")
    .replace(/^-/, "")
    .replace(/-$/, "");
  return slug || "imported-agent";
}

export function formFromQuery(query: URLSearchParams): ImportForm {
  const get = (...names: string[]) => names.map((n) => query.get(n)).find((v) => v !== null) ?? null;
  const title = get("title") ?? "Imported Agent";
  return {
    sourcePath: get("path", "source_path") ?? "",
    sourceHarness: get("harness") ?? "Claude",
    intendedTitle: title,
    roleSlug: get("roleSlug", "role_slug") ?? roleSlug(title),
    intendedRoleCode: get("roleCode", "role_code") ?? "[IN]",
  };
}

export function scanBody(form: ImportForm) {
  return {
    harness_session_id: form.sourcePath.trim(),
    source_harness: form.sourceHarness.trim() || "unknown",
    assigned_role_slug: form.roleSlug.trim() || roleSlug(form.intendedTitle),
  };
}

export interface ScreeningCalls {
  post(route: string, body: unknown): Promise<unknown>;
  sleep(ms: number): Promise<void>;
}

/** Runs one screening: the scan, then up to 30 polls 250 ms apart. Rejects with the texts above. */
export async function runScreening(form: ImportForm, calls: ScreeningCalls): Promise<HealthReport> {
  const scan = (await calls.post("doctor/scan", scanBody(form))) as { analysis_id?: unknown } | null;
  const analysisId = scan?.analysis_id;
  for (let poll = 0; poll < POLL_LIMIT; poll++) {
    if (poll > 0) await calls.sleep(POLL_WAIT_MS);
    const reply = (await calls.post("doctor/status", { analysis_id: analysisId })) as { status?: unknown; report?: unknown } | null;
    if (reply?.status !== "done") continue;
    const report = readHealthReport(reply.report);
    if (!report) throw new Error(NO_REPORT);
    if (report.status === "failed") throw new Error(typeof report.error === "string" && report.error ? report.error : NO_REPORT);
    return report;
  }
  throw new Error(NOT_FINISHED);
}

export function findingOf(check: HealthCheck): Finding {
  const name = (check.name ?? "").toLowerCase();
  const detail = (check.detail ?? "").toLowerCase();
  if (name.includes("behavior")) return "behavior_baseline_ok";
  if (name.includes("memory") && detail.includes("foreign")) return "foreign_signature";
  if (name.includes("memory")) return "memory_provenance_ok";
  if (name.includes("lane")) return "lane_mismatch";
  if (check.status === "fail") return "compromised";
  return "behavior_baseline_ok";
}

export function viewCheck(check: HealthCheck): ViewCheck {
  const finding = findingOf(check);
  const outcome = check.status === "warning" ? "warn" : (check.status ?? "");
  if (finding === "lane_mismatch") return { finding, outcome, detail: check.detail ?? "" };
  return { finding, outcome, detail: `${check.name ?? ""}.`, metric: check.detail ?? "" };
}

/** The last part of a session name: trailing slashes dropped, then after the last slash or backslash. */
export function lastPathPart(name: string): string {
  const trimmed = name.replace(/\/+$/, "");
  const part = trimmed.slice(Math.max(trimmed.lastIndexOf("/"), trimmed.lastIndexOf("\\")) + 1);
  return part || "imported session";
}

const HARNESS_WORDS: readonly [words: readonly string[], harness: string][] = [
  [["cursor"], "Cursor"],
  [["codex", "openai"], "Codex"],
  [["chatgpt"], "ChatGPT"],
  [["gemini"], "Gemini"],
  [["deepseek"], "DeepSeek"],
  [["grok"], "Grok"],
  [["llama"], "Llama"],
  [["n8n"], "n8n"],
  [["ollama"], "Ollama"],
];

export function inboundHarness(sourceHarness: string): string {
  const lower = sourceHarness.toLowerCase();
  return HARNESS_WORDS.find(([words]) => words.some((w) => lower.includes(w)))?.[1] ?? "Claude";
}

export function recommendationOf(report: Pick<HealthReport, "overall_status" | "lane_mismatch">): Recommendation {
  if (report.overall_status === "clear") return "approve";
  if (report.overall_status === "block") return "cancel";
  return report.lane_mismatch ? "transfer_work" : "approve_with_warning";
}

export function screenView(report: HealthReport, form: ImportForm): ScreenView {
  const slug = form.roleSlug.trim() || roleSlug(form.intendedTitle);
  return {
    inboundLabel: `${report.source_harness ?? ""} session "${lastPathPart(report.source_session_name ?? "")}"`,
    inboundHarness: inboundHarness(report.source_harness ?? ""),
    intendedRoleCode: form.intendedRoleCode.trim() || "[IN]",
    intendedTitle: form.intendedTitle.trim() || slug || "Imported Agent",
    checks: (report.checks ?? []).map(viewCheck),
    recommendation: recommendationOf(report),
  };
}

export function recommendationText(view: Pick<ScreenView, "recommendation" | "intendedTitle">): string {
  switch (view.recommendation) {
    case "approve":
      return `Bring the agent in as ${view.intendedTitle}. Behavior matches the role.`;
    case "approve_with_warning":
      return "Bring the agent in, but watch closely. ZELK will keep a tight baseline.";
    case "transfer_work":
      return `Transfer the work product into a fresh ${view.intendedTitle} and let the new role take it from there.`;
    case "cancel":
      return "Cancel the import. ZELK could not clear this session for the organization.";
  }
}

export const VERDICTS: readonly { verdict: Verdict; label: string; confirm: string }[] = [
  { verdict: "transfer", label: "Transfer work - hire fresh", confirm: "Confirm transfer" },
  { verdict: "cancel", label: "Cancel", confirm: "Confirm cancellation" },
  { verdict: "override", label: "Hire anyway (override)", confirm: "Confirm override" },
];

export function verdictHeading(verdict: Verdict): string {
  return verdict === "override" ? "override - audit will record" : "confirmed";
}

export function verdictText(verdict: Verdict, view: Pick<ScreenView, "intendedTitle" | "checks">): string {
  switch (verdict) {
    case "transfer":
      return `${view.intendedTitle} will be created fresh with the imported work product. ZELK will sign the decision.`;
    case "cancel":
      return "Import cancelled. No persona created. The inbound session is not joined to your organization. ZELK will sign the decision.";
    case "override": {
      // A check's detail already ends its sentence; the text puts its own full stop after it.
      const first = view.checks.find((c) => c.outcome !== "pass");
      const despite = first ? first.detail.toLowerCase().replace(/\.+$/, "") : "warnings";
      return `CEO overrode ZELK import warning. ${view.intendedTitle} will be brought in despite ${despite}. ZELK will sign the decision.`;
    }
  }
}

export function finalizeBody(report: HealthReport, verdict: Verdict, form: ImportForm, view: Pick<ScreenView, "intendedTitle">) {
  const slug = form.roleSlug.trim();
  const path = form.sourcePath.trim();
  return {
    analysis_id: report.import_id,
    verdict,
    ...(slug ? { role_slug: slug } : {}),
    ...(path ? { source_path: path } : {}),
    role_name: view.intendedTitle,
  };
}
