// @vitest-environment node
import { describe, expect, it } from "vitest";
import { domainContextOf, inferIntentFromText, isPetCareBeginner, needsBeginnerGuide } from "./text-tests";

describe("domainContextOf", () => {
  it.each<[string, string | undefined, string]>([
    ["Bitcoin and stock picks", "crypto markets and blockchain dynamics", "first row wins"],
    ["an index fund of stocks", "stock markets and public-company analysis", "stock row before fund row"],
    ["which index fund", "mutual funds, ETFs, fees, holdings, and investor tradeoffs", "fund row"],
    ["Buying Real Estate", "real estate markets and property investment", "text is lower-cased"],
    ["an ios app", "mobile application development", "short keyword as a word"],
    ["bios update", undefined, "short keyword inside a word"],
    ["dog walking in my neighborhood", "local pet-care services", "pet care before local service"],
    ["a service business in my area", "local service business growth", "local service"],
    ["robotics kit", "robotics, 3D printing, and maker hardware", "late row"],
    ["developer experience tooling", "developer tools and platform infrastructure", "last row"],
    ["", undefined, "empty text"],
  ])("%j → %j (%s)", (text, context, _why) => {
    expect(domainContextOf(text)).toBe(context);
  });
});

describe("inferIntentFromText", () => {
  it.each([
    ["I want to start a business selling cakes", "start"],
    ["Write a book about founders", "start"],
    ["Help me grow my business", "operate"],
    ["We are moving to Spain", "plan"],
    ["Plan a wedding and a deep dive on venues", "plan"],
    ["Deep dive on solar panels", "research"],
    ["learn about bees", "research"],
    ["I want to learn to code", "learn"],
    ["master chess openings", "learn"],
    ["I am mastering chess", undefined],
    ["finishing my memoir", "content"],
    ["how to invest my savings", "learn"],
    ["estate planning for my parents", "plan"],
    ["Design a logo for my bakery", "design"],
    ["nothing to see", undefined],
  ])("%j → %j", (text, intent) => {
    expect(inferIntentFromText(text)).toBe(intent);
  });
});

describe("beginner tests", () => {
  const dogWalking = "Maybe I could walk dogs this summer for my neighbors";
  it.each([
    ["", "", false, false, "both blank"],
    [dogWalking, "", true, true, "youth term and pet care"],
    ["sell cookies", "student", false, false, "beginner without a signal"],
    ["sell cookies", "high school student", true, false, "youth term in the title"],
    ["Maybe sell cookies at the market for my friends", "", true, false, "beginner phrase"],
    ["Kubernetes platform migration for the team", "", false, false, "not a beginner"],
  ])("%j / %j: guide %s, pet care %s (%s)", (detail, title, guide, petCare) => {
    expect(needsBeginnerGuide(detail, title)).toBe(guide);
    expect(isPetCareBeginner(detail, title)).toBe(petCare);
  });
});
