// The messaging platforms the owner could run the team from, with what each one offers.

import {
  Activity,
  AlertTriangle,
  Bell,
  Bot,
  CheckCircle,
  FileText,
  Hash,
  MessageCircle,
  Mic,
  PanelLeft,
  Search,
  Smile,
  Sunrise,
  Terminal,
  Users,
  Zap,
  type LucideIcon,
} from "lucide-react";

export interface RemoteFeature {
  icon: LucideIcon;
  label: string;
  desc: string;
}

export interface RemotePlatform {
  name: string;
  connected: boolean;
  desc: string;
  features: readonly RemoteFeature[];
}

export const REMOTE_PLATFORMS: readonly RemotePlatform[] = [
  {
    name: "Telegram",
    connected: true,
    desc: "The fastest way to manage your team from your phone. Approve decisions, check status, get alerts, and talk to your agents, all from a Telegram chat.",
    features: [
      { icon: CheckCircle, label: "Approve or reject decisions", desc: "Decisions arrive with their buttons; one tap answers them." },
      {
        icon: Activity,
        label: "Check team status",
        desc: "Type /status and get a live snapshot: who's working, what's in flight, health scores, drift alerts.",
      },
      {
        icon: AlertTriangle,
        label: "Get drift alerts instantly",
        desc: "The moment an agent starts drifting, you hear about it with its score and cause.",
      },
      { icon: MessageCircle, label: "Talk to any agent", desc: "Message any team member by name; the reply comes back in the same chat." },
      { icon: FileText, label: "Review deliverables", desc: "Finished work arrives as a preview you can approve or send back." },
      {
        icon: Terminal,
        label: "Quick commands",
        desc: "/pause: pause everyone. /brief: get Mirel's daily brief. /health: team health snapshot. /ship: see what shipped today.",
      },
      {
        icon: Sunrise,
        label: "Daily briefs",
        desc: "Mirel sends your morning brief at 08:00: what happened overnight, what's planned, what needs you.",
      },
      { icon: Search, label: "Search team memory", desc: "Type /memory [query] and get relevant entries from your team's knowledge base." },
    ],
  },
  {
    name: "Slack",
    connected: false,
    desc: "Your team posts updates to your Slack workspace. Finished work, drift alerts, decisions waiting on you. Manage everything with /zelk commands.",
    features: [
      {
        icon: Hash,
        label: "Dedicated #zelk channel",
        desc: "One channel for everything your team reports, so nothing gets lost in the noise.",
      },
      {
        icon: CheckCircle,
        label: "Approve from Slack",
        desc: "Decisions come with buttons; answer them without leaving the conversation.",
      },
      {
        icon: AlertTriangle,
        label: "Threaded drift alerts",
        desc: "Each drift alert opens its own thread with the cause and what happens next.",
      },
      {
        icon: Terminal,
        label: "/zelk commands",
        desc: "/zelk status, /zelk brief, /zelk pause, /zelk health: full control from the message bar.",
      },
      { icon: PanelLeft, label: "Status updates in sidebar", desc: "The app's home tab shows who is working and what is waiting on you." },
      {
        icon: FileText,
        label: "Deliverable previews",
        desc: "Finished work unfurls in the channel with a preview and its approval state.",
      },
    ],
  },
  {
    name: "Discord",
    connected: false,
    desc: "Run commands, get alerts, and coordinate from your Discord server. Great for community-driven projects, indie teams, and collaborative workflows.",
    features: [
      { icon: Bot, label: "Bot in your server", desc: "A ZELK bot joins your server and posts to the channels you choose." },
      {
        icon: Smile,
        label: "Reaction-based approvals",
        desc: "React with ✅ to approve, ❌ to reject. Discord-native interaction for fast decision-making.",
      },
      { icon: Bell, label: "DM alerts", desc: "Drift alerts and waiting decisions reach you as direct messages." },
      { icon: Terminal, label: "Slash commands", desc: "/zelk status, /zelk brief, /zelk team: all the same commands, Discord-native." },
      {
        icon: Mic,
        label: "Voice channel integration",
        desc: "Future: join a voice channel to get audio briefs from Mirel. Hands-free management.",
      },
    ],
  },
  {
    name: "WhatsApp",
    connected: false,
    desc: "Manage your team from WhatsApp. Get alerts, approve decisions, check status, and talk to Mirel, all from your most-used messaging app.",
    features: [
      { icon: CheckCircle, label: "Approve decisions", desc: "Reply to a decision message to approve or decline it." },
      { icon: AlertTriangle, label: "Drift alerts", desc: "A message the moment an agent's behaviour starts to slip." },
      {
        icon: Zap,
        label: "Status checks",
        desc: "Send 'status' and get a snapshot of your team: who's working, what shipped, what needs you.",
      },
      { icon: Users, label: "Talk to Mirel", desc: "Ask your Chief of Staff anything; Mirel routes it to the right agent." },
      { icon: FileText, label: "Deliverable previews", desc: "Finished work arrives as a preview you can open on your phone." },
      { icon: Sunrise, label: "Morning briefs", desc: "Start the day with Mirel's summary of what happened and what needs you." },
    ],
  },
];

/** Where the remote panel's links lead: the messaging group of the integrations. */
export const REMOTE_GROUP = "Manage Your Team From Anywhere";
