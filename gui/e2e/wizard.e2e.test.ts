// Both wizard tracks in a real browser, from the first screen to the Control Room at "/".
import type { Browser, BrowserContext, Page } from "playwright-core";
import { afterAll, beforeAll, beforeEach, afterEach, describe, expect, it } from "vitest";
import { SESSION_PATH, type RecordedCall } from "./wizard-support/page-bridge";
import { launchChromium, startPageServer, type PageServer } from "./wizard-support/server";

let server: PageServer;
let origin: string;
let browser: Browser;
let context: BrowserContext;
let page: Page;

beforeAll(async () => {
  server = await startPageServer();
  origin = server.origin;
  browser = await launchChromium();
});

afterAll(async () => {
  await browser?.close();
  await server?.close();
});

beforeEach(async () => {
  context = await browser.newContext({ viewport: { width: 1440, height: 900 } });
  // Nothing leaves the machine: outside addresses (avatar pictures) are refused.
  await context.route((url) => url.origin !== origin, (route) => route.abort());
  page = await context.newPage();
  await page.goto(`${origin}/onboarding`);
});

afterEach(async () => {
  await context?.close();
});

const button = (name: string | RegExp) =>
  page.getByRole("main").getByRole("button", { name, exact: typeof name === "string" });

async function continueStep() {
  await button("Continue").click();
}

async function finishFromTeam() {
  await expect.poll(() => page.getByText(/assigned|Ready to start/).count(), { timeout: 20_000 }).toBeGreaterThan(0);
  await button("Start work").click();
  await page.getByText("Your project is starting.").waitFor();
  await page.getByTestId("control-room").waitFor({ timeout: 60_000 });
  expect(new URL(page.url()).pathname).toBe("/");
}

async function recorded(): Promise<RecordedCall[]> {
  return page.evaluate(() => (window as unknown as { __wizardCalls: RecordedCall[] }).__wizardCalls);
}

async function stored(): Promise<Record<string, string | null>> {
  return page.evaluate(() =>
    Object.fromEntries(
      ["zelk:onboarded", "zelk:owner-avatar", "zelk:wizard:draft:v1", "zelk_install_id"].map((k) => [k, localStorage.getItem(k)]),
    ),
  );
}

function launchCalls(calls: RecordedCall[]) {
  return calls
    .map((c) => (c.cmd === "api_call" ? String(c.args.route) : c.cmd))
    .filter((name) => ["onboard", "session/switch", "check_status", "wizard/plan"].includes(name));
}

interface OnboardConfig {
  frameworks: string[];
  credentials?: Record<string, string>;
  accepted: { name: string; isCoS?: boolean }[];
  calibration: { setupPlanner: { source: string }; operatingStyle?: string; intent?: string };
  [key: string]: unknown;
}

function onboardConfig(calls: RecordedCall[]): OnboardConfig {
  return calls.find((c) => c.cmd === "onboard")!.args.config as OnboardConfig;
}

async function expectLaunched(calls: RecordedCall[]) {
  expect(launchCalls(calls)).toEqual(["wizard/plan", "onboard", "session/switch", "check_status"]);
  const sw = calls.find((c) => c.cmd === "api_call" && c.args.route === "session/switch")!;
  expect(sw.args.body).toEqual({ session_path: SESSION_PATH });
  const keys = await stored();
  expect(keys["zelk:onboarded"]).toBe("1");
  expect(keys["zelk:wizard:draft:v1"]).toBeNull();
  expect(keys["zelk_install_id"]).toBeTruthy();
  expect(onboardConfig(calls).installId).toBe(keys["zelk_install_id"]);
  return keys;
}

describe("onboarding wizard in the browser", () => {
  it("standard track: goal, details, name, role, style, keys, team, launch", async () => {
    await page.getByRole("tab", { name: "Toon" }).click();
    await button("Choose toon avatar Zuri").click();
    await button("Start building ->").click();
    await button(/Build an app, site, or game/).click();
    await continueStep();
    await page.getByLabel("Project description").fill("A browser game where kids build robots, unlock parts and share their creations with friends.");
    await continueStep();
    await page.getByPlaceholder("Candle Co., Side Project Alpha, My First App").fill("Robot Garage");
    await continueStep();
    await page.getByPlaceholder("First name").fill("Bea");
    await button("Founder").click();
    await continueStep();
    await page.getByRole("radio", { name: /Keep me in the loop/ }).click();
    await continueStep();
    await button(/Advanced: keys or tools/).click();
    await button("Cursor").click();
    await page.getByLabel("Cursor key").fill("sk-cursor-1");
    await button("ChatGPT / OpenAI").click();
    await page.getByLabel("ChatGPT / OpenAI key").fill("  sk-openai-2  ");
    await button(/^Ollama/).click();
    await page.getByText("3 tools connected with your keys").waitFor();
    await continueStep();
    await page.getByText(/Building the team for Robot Garage|meet the team/).first().waitFor();
    await finishFromTeam();

    const calls = await recorded();
    const keys = await expectLaunched(calls);
    expect(JSON.parse(keys["zelk:owner-avatar"]!)).toEqual({ seed: "Bea-zuri", style: "toon-head" });
    const config = onboardConfig(calls);
    expect(config.frameworks).toEqual(["cursor", "openai", "ollama"]);
    expect(config.credentials).toEqual({ OPENAI_API_KEY: "sk-openai-2" });
    expect(config.accepted[0].isCoS).toBe(true);
    expect(config).toMatchObject({
      sessionName: "Robot Garage",
      projectType: "software",
      ownerName: "Bea",
      ownerTitle: "Founder",
      role: "Founder",
      calibration: { intent: "software", operatingStyle: "hands-on", setupPlanner: { source: "local_rules" } },
      approval: { swap_mode: "automatic", health_threshold: 70 },
    });
  });

  it("developer track: fast lane to launch", async () => {
    await button(/^Developer\? Bring your own harness/).click();
    await page.getByText("Connect the stack. Stop being the runtime.").waitFor();
    await page.getByPlaceholder("zelk-control-room").fill("auth-fix");
    await page.getByLabel("Your name").fill("Dev");
    await page.getByPlaceholder(/Paste the repo goal/).fill("Fix the broken OAuth flow in our Next.js app and add tests.");
    await button("Claude Code").click();
    await page.getByLabel("Claude Code key").fill("sk-ant-3");
    await button(/^LM Studio/).click();
    await continueStep();
    await finishFromTeam();

    const calls = await recorded();
    const keys = await expectLaunched(calls);
    expect(JSON.parse(keys["zelk:owner-avatar"]!)).toEqual({ seed: "Dev-amina", style: "pixel-art" });
    const config = onboardConfig(calls);
    expect(config.frameworks).toEqual(["claude-code", "lm-studio"]);
    expect(config.credentials).toEqual({ ANTHROPIC_API_KEY: "sk-ant-3" });
    expect(config.accepted[0]).toMatchObject({ isCoS: true });
    expect(config).toMatchObject({
      projectType: "developer",
      sessionName: "auth-fix",
      calibration: { operatingStyle: "peer", setupPlanner: { source: "local_rules" } },
    });
    expect(calls.some((c) => c.cmd === "api_call" && c.args.route === "wizard/preview")).toBe(false);
  });
});
