// The harness and provider catalogue of the connections step, with its categories.

import type { IconType } from "react-icons";
import { RiGrokAiFill, RiOpenaiFill } from "react-icons/ri";
import {
  SiAnthropic,
  SiCline,
  SiCrewai,
  SiCursor,
  SiDeepseek,
  SiGithubcopilot,
  SiGooglegemini,
  SiLangchain,
  SiLanggraph,
  SiLmstudio,
  SiMistralai,
  SiN8N,
  SiOllama,
  SiOpenrouter,
  SiPerplexity,
  SiReplit,
  SiWindsurf,
} from "react-icons/si";
import { TbBrandAws, TbBrandAzure } from "react-icons/tb";

export type ProviderCategory = "llm-provider" | "coding-tool" | "agent-framework" | "local" | "cloud-platform";

export interface ProviderEntry {
  id: string;
  name: string;
  /** Environment variable of its key; none for self-hosted entries. */
  credential?: string;
  category: ProviderCategory;
  icon?: IconType;
  /** The provider's key-management page ("Get key"). */
  keyUrl?: string;
}

export const PROVIDER_CATEGORIES: readonly { id: ProviderCategory; heading: string }[] = [
  { id: "llm-provider", heading: "LLM Providers" },
  { id: "coding-tool", heading: "Coding Tools" },
  { id: "agent-framework", heading: "Agent Frameworks" },
  { id: "local", heading: "Self-Hosted" },
  { id: "cloud-platform", heading: "Cloud Platforms" },
];

export const PROVIDERS: readonly ProviderEntry[] = [
  {
    id: "claude-code",
    name: "Claude Code",
    credential: "ANTHROPIC_API_KEY",
    category: "llm-provider",
    icon: SiAnthropic,
    keyUrl: "https://console.anthropic.com/settings/keys",
  },
  {
    id: "openai",
    name: "ChatGPT / OpenAI",
    credential: "OPENAI_API_KEY",
    category: "llm-provider",
    icon: RiOpenaiFill,
    keyUrl: "https://platform.openai.com/api-keys",
  },
  {
    id: "google-adk",
    name: "Gemini / Google ADK",
    credential: "GOOGLE_API_KEY",
    category: "llm-provider",
    icon: SiGooglegemini,
    keyUrl: "https://aistudio.google.com/app/apikey",
  },
  {
    id: "deepseek-api",
    name: "DeepSeek API",
    credential: "DEEPSEEK_API_KEY",
    category: "llm-provider",
    icon: SiDeepseek,
    keyUrl: "https://platform.deepseek.com/api_keys",
  },
  {
    id: "mistral",
    name: "Mistral",
    credential: "MISTRAL_API_KEY",
    category: "llm-provider",
    icon: SiMistralai,
    keyUrl: "https://console.mistral.ai/api-keys",
  },
  { id: "grok", name: "Grok", credential: "XAI_API_KEY", category: "llm-provider", icon: RiGrokAiFill, keyUrl: "https://console.x.ai" },
  { id: "groq", name: "Groq", credential: "GROQ_API_KEY", category: "llm-provider", keyUrl: "https://console.groq.com/keys" },
  {
    id: "perplexity",
    name: "Perplexity",
    credential: "PERPLEXITY_API_KEY",
    category: "llm-provider",
    icon: SiPerplexity,
    keyUrl: "https://www.perplexity.ai/settings/api",
  },
  {
    id: "openrouter",
    name: "OpenRouter",
    credential: "OPENROUTER_API_KEY",
    category: "llm-provider",
    icon: SiOpenrouter,
    keyUrl: "https://openrouter.ai/keys",
  },
  { id: "cursor", name: "Cursor", credential: "OPENAI_API_KEY", category: "coding-tool", icon: SiCursor },
  { id: "windsurf", name: "Windsurf", credential: "OPENAI_API_KEY", category: "coding-tool", icon: SiWindsurf },
  { id: "cline", name: "Cline", credential: "OPENAI_API_KEY", category: "coding-tool", icon: SiCline },
  { id: "aider", name: "Aider", credential: "OPENAI_API_KEY", category: "coding-tool" },
  { id: "github-copilot", name: "GitHub Copilot", credential: "GITHUB_TOKEN", category: "coding-tool", icon: SiGithubcopilot },
  { id: "devin", name: "Devin", credential: "DEVIN_API_KEY", category: "coding-tool" },
  { id: "replit-agent", name: "Replit Agent", credential: "REPLIT_API_KEY", category: "coding-tool", icon: SiReplit },
  { id: "langchain", name: "LangChain", credential: "OPENAI_API_KEY", category: "agent-framework", icon: SiLangchain },
  { id: "langgraph", name: "LangGraph", credential: "OPENAI_API_KEY", category: "agent-framework", icon: SiLanggraph },
  { id: "crewai", name: "CrewAI", credential: "OPENAI_API_KEY", category: "agent-framework", icon: SiCrewai },
  { id: "autogen", name: "AutoGen", credential: "OPENAI_API_KEY", category: "agent-framework" },
  { id: "agno", name: "Agno", credential: "OPENAI_API_KEY", category: "agent-framework" },
  { id: "mastra", name: "Mastra", credential: "OPENAI_API_KEY", category: "agent-framework" },
  { id: "n8n", name: "n8n", credential: "N8N_API_KEY", category: "agent-framework", icon: SiN8N },
  { id: "openclaw", name: "OpenClaw", category: "agent-framework" },
  { id: "ollama", name: "Ollama", category: "local", icon: SiOllama },
  { id: "lm-studio", name: "LM Studio", category: "local", icon: SiLmstudio },
  { id: "open-webui", name: "Open WebUI", category: "local" },
  { id: "amazon-bedrock", name: "Amazon Bedrock", credential: "AWS_ACCESS_KEY_ID", category: "cloud-platform", icon: TbBrandAws },
  { id: "azure-openai", name: "Azure OpenAI", credential: "AZURE_OPENAI_API_KEY", category: "cloud-platform", icon: TbBrandAzure },
];

export function providerById(id: string): ProviderEntry | undefined {
  return PROVIDERS.find((p) => p.id === id);
}

export function providersIn(category: ProviderCategory): ProviderEntry[] {
  return PROVIDERS.filter((p) => p.category === category);
}
